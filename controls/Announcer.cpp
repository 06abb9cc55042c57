#include "Announcer.h"

#include "AccessibleControls.h"

#include <QAbstractEventDispatcher>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QRegularExpression>
#include <utility>

namespace {
// One message: a plain object that keeps its text; its accessible interface is made with it.
class SaidAccessible : public QAccessibleObject {
public:
    SaidAccessible(QObject* message, QWidget* announcer, QString text)
        : QAccessibleObject(message), announcer(announcer), text_(std::move(text)) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(announcer); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? text_ : QString();
    }
    QAccessible::State state() const override { return {}; }
    QRect rect() const override { return announcer->rect().translated(announcer->mapToGlobal(QPoint())); }

private:
    QWidget* announcer;
    QString text_;
};

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::StatusBar) {}

    int childCount() const override { return static_cast<int>(Said().size()); }
    QAccessibleInterface* child(int index) const override { return ChildAt(Said(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override { return IndexOfChild(Said(), child); }

private:
    QList<QObject*> Said() const {
        QList<QObject*> said;
        for (QObject* message : widget()->children()) {
            if (!message->isWidgetType()) {
                said.append(message);
            }
        }
        return said;
    }
};

QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object) {
    return className == QLatin1String("Announcer") ? new AnnouncerAccessible(static_cast<Announcer*>(object))
                                                   : nullptr;
}
} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &Announcer::ShowPending);
}

void Announcer::Say(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    // A run of dots ("Let me think...") is a pause to the ear, not three words.
    QString spoken = text;
    spoken.replace(QRegularExpression(QStringLiteral("\\.{2,}|\u2026")), QStringLiteral("."));
    auto* message = new QObject(this);
    said.append(message);
    while (said.size() > KeptCount) {
        delete said.takeFirst();
    }
    // The message's interface is made now, with its text, for a reader that asks for it later.
    QAccessible::registerAccessibleInterface(new SaidAccessible(message, this, spoken));
    pending.append(message);
}

void Announcer::ShowPending() {
    // A reader asks about a message as soon as it hears of it, and drops it when the answer is slow: it
    // hears of them only once the window waits for work, not while a move of the table holds it busy.
    for (const QPointer<QObject>& message : std::exchange(pending, {})) {
        if (QAccessibleInterface* face = message ? QAccessible::queryAccessibleInterface(message) : nullptr) {
            QAccessibleEvent shown(face, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
        }
    }
}

QStringList Announcer::Kept() const {
    QStringList texts;
    for (QObject* message : said) {
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(message)) {
            texts.append(face->text(QAccessible::Name));
        }
    }
    return texts;
}

void Announcer::InstallAccessibility() {
    InstallAccessibleFactory(AnnouncerFactory);
}
