#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// What the window says to a screen reader unasked: the table's messages, the cards dealt, a mark.
//
// Each message is an object of its own that keeps its text and is shown once. A screen reader hears of it at
// once, but asks for its text when it comes to it, which may be after the window was busy for a while and
// said more; the object it asks still holds this message, so none is lost or read as a later one, and they
// are heard in the order said. The messages stand in a status bar: a reader says them without the word
// "notification" before each. The last few are kept, for a reader that comes to them late. A reader hears
// of them when the window has finished what it was doing and waits for work: one that asked while a move
// held the window busy would get no answer in time and drop the message.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent = nullptr);

    /// Says the text (an empty one is not said): a screen reader hears of it once the window is idle.
    void Say(const QString& text);
    /// Tells a screen reader of the messages said since it last heard; the window calls it when idle.
    void ShowPending();
    /// The messages a screen reader may still ask about, oldest first.
    QStringList Kept() const;
    /// How many messages are kept.
    static constexpr int KeptCount = 24;

    /// Makes announcers answer a screen reader; the first call does it.
    static void InstallAccessibility();

private:
    QList<QObject*> said;             // oldest first, each holding its text
    QList<QPointer<QObject>> pending; // said, not yet told: the window was busy
};
