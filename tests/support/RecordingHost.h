#pragma once

#include "Host.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// A host for tests: records every call in order as a short line ("sleep 5", "message text",
// "confirm text", "process", "open address", "snapshot x,y wxh") and plays scripted answers.
// Installs itself on construction and restores the real host when destroyed.
class RecordingHost final : public Host {
public:
    RecordingHost() { SetCurrentHost(this); }
    ~RecordingHost() override { SetCurrentHost(nullptr); }
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    QStringList Calls;
    QList<bool> ConfirmAnswers; // taken from the front; DefaultAnswer when none is left
    bool DefaultAnswer = false;
    int Dpi = 96;
    QImage Snapshot;
    // Runs in place of letting the pending messages through, for tests that need them handled.
    std::function<void()> OnProcessMessages;
    // Runs while a message box would show, for tests of what the window shows behind it.
    std::function<void()> OnMessage;

    void Sleep(int milliseconds) override { Calls << QStringLiteral("sleep %1").arg(milliseconds); }
    void ProcessMessages() override {
        Calls << QStringLiteral("process");
        if (OnProcessMessages) {
            OnProcessMessages();
        }
    }
    void ShowMessage(const QString& text) override {
        Calls << QStringLiteral("message ") + text;
        if (OnMessage) {
            OnMessage();
        }
    }
    // Recorded as a message, and its title beside it.
    void ShowTitledMessage(const QString& title, const QString& text) override {
        ShowMessage(text);
        MessageTitles << title;
    }
    QStringList MessageTitles;
    bool Confirm(const QString& text) override {
        Calls << QStringLiteral("confirm ") + text;
        return ConfirmAnswers.isEmpty() ? DefaultAnswer : ConfirmAnswers.takeFirst();
    }
    int PixelsPerInch() override { return Dpi; }
    QImage ScreenSnapshot(const QRect& rectangle) override {
        Calls << QStringLiteral("snapshot %1,%2 %3x%4")
                     .arg(rectangle.x())
                     .arg(rectangle.y())
                     .arg(rectangle.width())
                     .arg(rectangle.height());
        return Snapshot;
    }
    void OpenAddress(const QString& address) override { Calls << QStringLiteral("open ") + address; }

    /// The length of all the recorded pauses together, in milliseconds.
    int SleptMilliseconds() const {
        int total = 0;
        for (const QString& call : CallsOf(QStringLiteral("sleep"))) {
            total += call.mid(6).toInt();
        }
        return total;
    }

    /// The recorded calls that start with the given word ("sleep", "message" ...).
    QStringList CallsOf(const QString& word) const {
        QStringList found;
        for (const QString& call : Calls) {
            if (call == word || call.startsWith(word + QLatin1Char(' '))) {
                found << call;
            }
        }
        return found;
    }
};
