#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Answers modal windows (colour and file choosers) as they open: each new one is handed to the answer
// once, while it is the active modal window, and counted.
class ModalAnswers {
public:
    explicit ModalAnswers(std::function<void(QWidget* modal)> answer) : Answer(std::move(answer)) {
        Poll.setInterval(5);
        QObject::connect(&Poll, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal->property("answered").toBool()) {
                return;
            }
            modal->setProperty("answered", true);
            ++Seen;
            Answer(modal);
        });
        Poll.start();
    }

    int Seen = 0;

private:
    std::function<void(QWidget*)> Answer;
    QTimer Poll;
};
