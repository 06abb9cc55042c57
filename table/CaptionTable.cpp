/*
 * Finds controls by object name once and sets captions by the kind of control. A name counts only
 * if exactly one object in the root's tree bears it; the others are reported back. The table holds
 * plain pointers, so it must not be used after the controls are gone.
 */
#include "CaptionTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

CaptionTable FindCaptionControls(QObject& root, std::span<const CaptionTarget> targets) {
    CaptionTable table;
    for (const CaptionTarget& target : targets) {
        for (const QString& name : QString::fromLatin1(target.Names).split(QLatin1Char(' '))) {
            QList<QObject*> found = root.findChildren<QObject*>(name);
            // findChildren searches all levels below the root but never returns the root itself.
            if (root.objectName() == name) {
                found.prepend(&root);
            }
            if (found.size() == 1) {
                table.Controls.emplace_back(target.Id, found.front());
            } else {
                table.Unmatched << name;
            }
        }
    }
    return table;
}

void SetCaption(QObject& control, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(&control)) {
        action->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(&control)) {
        menu->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(&control)) {
        group->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(&control)) {
        // Buttons, menus, groups and labels are widgets too, so the window test has to come last;
        // an object of no listed kind is left unchanged.
        label->setText(text);
    } else if (auto* widget = qobject_cast<QWidget*>(&control); widget && widget->isWindow()) {
        widget->setWindowTitle(text);
    }
}
