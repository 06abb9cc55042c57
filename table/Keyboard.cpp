// The table played from the keyboard. A key presses the button it stands for, only while that button is
// shown, through the button's own click, so a key is taken exactly when the mouse would be. The focus
// rectangle of the buttons shows where Enter goes once the keyboard is in use, and never rests on a hidden
// button.
#include "Unit1.h"

#include "Btn3d.h"
#include "Card.h"
#include "QelPanel.h"
#include "TableKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (MenuBarKey(event)) {
        return;
    }
    // Esc leaves full screen, as F11 (its menu item's key) does.
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        event->accept();
        LeaveFullScreen();
        return;
    }
    // The hint's key, H, also when its menu item's shortcut is not served (no active window) and on a
    // Russian layout, where the key carries the Cyrillic Er.
    constexpr int CyrillicEr = 0x0420;
    if ((event->key() == Qt::Key_H || event->key() == CyrillicEr) &&
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
        event->accept();
        HintClick();
        return;
    }
    const TableKeyPress press = TableKeyFor(event->key(), event->modifiers());
    if (press.Key == TableKey::None) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    // A key held down repeats; one press makes one move.
    if (event->isAutoRepeat()) {
        return;
    }
    keyboardPlay = true;
    switch (press.Key) {
    case TableKey::DefaultMove:
        PressIfShown(EnterButton());
        break;
    case TableKey::Number:
        // The cards are marked while the draw button is offered, as they are by a click.
        if (THotCard* card = FindCardControl(press.Number); card && Button4->isVisible()) {
            Card2Click(*card);
        }
        break;
    case TableKey::BetOrRaise:
        // Opened by a key, the raise menu has its first amount chosen, as a menu opened by keys has: a
        // screen reader says it at once, and the arrows go on from it.
        if (PressIfShown(Button5) && PopupMenu2->isVisible() && !PopupMenu2->actions().isEmpty()) {
            PopupMenu2->setActiveAction(PopupMenu2->actions().first());
        }
        break;
    case TableKey::CheckOrCall:
        PressIfShown(Button6);
        break;
    case TableKey::Fold:
        PressIfShown(Button7);
        break;
    case TableKey::Repeat:
        RepeatLastMessage();
        break;
    case TableKey::TellAll:
        TellAll();
        break;
    case TableKey::None:
        break;
    }
    KeepFocusOnShownButtons();
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
    if (!MenuBarKey(event)) {
        QMainWindow::keyReleaseEvent(event);
    }
}

bool TForm1::RaiseMenuKey(QKeyEvent* event) {
    const TableKeyPress press = TableKeyFor(event->key(), event->modifiers());
    if (press.Key != TableKey::Number) {
        return false;
    }
    if (event->isAutoRepeat()) {
        return true;
    }
    for (QAction* item : PopupMenu2->actions()) {
        if (engine::StepsOf(RaiseOf(item)) == press.Number) {
            // As a click on the item does: the menu closes, then the item acts.
            PopupMenu2->hide();
            item->trigger();
            break;
        }
    }
    return true;
}

bool TForm1::PressIfShown(TBtn3d* button) {
    if (!button || !button->isVisible() || !button->isEnabled()) {
        return false;
    }
    button->click();
    return true;
}

TBtn3d* TForm1::DefaultButton() const {
    for (TBtn3d* button : {Button2, Button4, Button6}) {
        if (button->isVisible()) {
            return button;
        }
    }
    return nullptr;
}

TBtn3d* TForm1::EnterButton() const {
    for (TBtn3d* button : {Button2, Button4, Button5, Button6, Button7}) {
        if (button->isVisible() && focusWidget() == button) {
            return button;
        }
    }
    return DefaultButton();
}

void TForm1::KeepFocusOnShownButtons() {
    QWidget* focus = focusWidget();
    const bool onHiddenButton =
        focus && focus->isHidden() &&
        (focus == Button2 || focus == Button4 || focus == Button5 || focus == Button6 || focus == Button7);
    if (!keyboardPlay && !onHiddenButton) {
        return; // the mouse player's focus stays where his clicks put it
    }
    const bool onShownButton = focus && !onHiddenButton && EnterButton() == focus;
    if (onShownButton) {
        return;
    }
    if (TBtn3d* target = keyboardPlay ? DefaultButton() : nullptr) {
        target->setFocus(Qt::OtherFocusReason);
    } else if (focus) {
        focus->clearFocus();
    }
}

void TForm1::ReleaseFocusOfGoingButton(const std::array<bool, 5>& staying) {
    const std::array<TBtn3d*, 5> buttons = {Button2, Button4, Button5, Button6, Button7};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!staying[i] && buttons[i]->hasFocus()) {
            buttons[i]->clearFocus();
        }
    }
}

void TForm1::ShowKeys() {
    Button2->setToolTip(texts.DealKeys);
    Button4->setToolTip(texts.DrawKeys);
    Button5->setToolTip(texts.BetKeys);
    Button7->setToolTip(texts.FoldKeys);
    Panel3->setToolTip(texts.ReaderKeys);
    // The call button's and the raise menu's keys come with the sums they pay.
    ShowBetSums();
}
