#include "Click.h"

#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace {
// Lives as a child of the widget it watches. It takes the press, so that the release comes back to the
// widget rather than to a parent.
class ClickFilter : public QObject {
public:
    ClickFilter(QWidget* widget, std::function<void(QObject*)> handler)
        : QObject(widget), widget(widget), handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != widget ||
            (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)) {
            return false;
        }
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            return false;
        }
        if (event->type() == QEvent::MouseButtonRelease &&
            widget->rect().contains(mouse->position().toPoint())) {
            handler(widget);
        }
        return true;
    }

private:
    QWidget* widget;
    std::function<void(QObject*)> handler;
};
} // namespace

void ConnectClick(QWidget* widget, std::function<void(QObject* sender)> handler) {
    widget->installEventFilter(new ClickFilter(widget, std::move(handler)));
}
