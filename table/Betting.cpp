// The betting between the deal, the draw and the showdown: the player's moves through the buttons and
// the raise menu, the computer's answer a second later, the money moving to and from the bank.
#include "Unit1.h"

#include "Btn3d.h"
#include "Canvas.h"
#include "Computer.h"
#include "Host.h"
#include "Sounds.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPainter>
#include <QTimer>

void TForm1::ShowMoney() {
    MakeDigit(state.PlayerMoney, Plate::Player);
    MakeDigit(state.ComputerMoney, Plate::Computer);
    MakeDigit(state.Bank, Plate::Bank);
}

// The captions come from the same two state fields that Button5Click reads, so what a button says
// and what it does stay in step.
void TForm1::ShowBetOffers() {
    Button5->setText(state.BetOffer == BetTag::Bet ? texts.BetCaption : texts.RaiseCaption);
    Button6->setText(state.CallOffer == BetTag::Check ? texts.CheckCaption : texts.CallCaption);
    ShowBetSums();
}

// A betting round starts with nothing to call. Both the deal and the draw run this before
// OpenBettingPhase.
void TForm1::ResetBetButtons() {
    state.BetOffer = BetTag::Bet;
    state.CallOffer = BetTag::Check;
    ShowBetOffers();
}

// Runs after a raise by either side, since the other side now has a sum to call or to raise
// further.
void TForm1::SwitchToStandingBet() {
    state.BetOffer = BetTag::Raise;
    state.CallOffer = BetTag::Call;
    ShowBetOffers();
}

// Reads the side to move from the state, so the state must already be in the new round. On the
// computer's turn the buttons stay hidden, as the deal and the draw left them, until CompMove
// shows them.
void TForm1::OpenBettingPhase() {
    if (state.ToMove == engine::Side::Player) {
        Brain(Turn::Player);
        ShowButtons(false, false, true, true, true);
    } else {
        Brain(Turn::Computer);
        Timer1->start();
    }
}

// The flag and the pointer go together: Card2Click ignores clicks while the flag is off, and
// SetMyCursor makes the cards checkable along with the hand pointer.
void TForm1::OpenDraw() {
    state.MarkingAllowed = true;
    SetMyCursor(Qt::PointingHandCursor);
}

// The computer does not answer here: the timer calls CompMove later, and the hidden buttons keep
// the player from moving in the meantime.
void TForm1::HandTurnToComputer() {
    Brain(Turn::Computer);
    ShowButtons(false, false, false, false, false);
    Timer1->start();
}

void TForm1::TakeMove(engine::BetAction move) {
    // The buttons go before anything of the move runs: the showdown lets queued messages through, and a
    // second click queued behind this one must find no button to press.
    ShowButtons(false, false, false, false, false);
    MyMove(move);
}

void TForm1::MyMove(engine::BetAction move) {
    // Apply decides where the move leads; the rest of the method only shows, logs and counts that
    // answer.
    const engine::MoveAnswer answer = state.Apply(engine::Side::Player, move, settings.Cycles);
    LogMove(engine::Side::Player, move, answer);
    // Leaving here keeps the message on the table, because ClearMessage comes only after this
    // test.
    if (answer.Next == engine::AfterMove::Ignored) {
        return;
    }
    if (answer.Paid > 0) {
        PlaySound(Sound::Chips);
    }
    ClearMessage();
    switch (answer.Next) {
    case engine::AfterMove::OtherSidesTurn:
        // Only a raise changes the offers. After an opening check the computer still faces Bet and
        // Check, so captions and money stay as they are.
        if (engine::IsRaise(move)) {
            ShowMoney();
            SwitchToStandingBet();
        } else {
            ShowSpeech(Speech::PlayerChecksFirst);
        }
        HandTurnToComputer();
        break;
    case engine::AfterMove::DrawOpens:
        OpenDraw();
        ShowMoney();
        ShowSpeech(Speech::PlayerCallsBeforeDraw);
        // Neither side bets while cards are being marked; the turn is given again by
        // OpenBettingPhase after the exchange.
        Brain(Turn::Nobody);
        ShowButtons(false, true, false, false, false);
        break;
    case engine::AfterMove::Showdown:
        ShowSpeech(answer.Called ? Speech::PlayerCallsShowdown : Speech::PlayerChecksShowdown);
        // Showdown shows the money and the buttons, records the deal and checks for the end of the
        // game itself, so nothing may follow it here.
        Showdown();
        break;
    case engine::AfterMove::BankCarriedOver:
        ShowSpeech(Speech::PlayerChecksBeforeDraw);
        ShowButtons(true, false, false, false, false);
        CountOutcome(RecordEvent::TwoChecks);
        // False because nobody takes the bank: the deal still enters the course, but the bank
        // sound is not played.
        DealEnded(false);
        break;
    case engine::AfterMove::Folded:
        ShowSpeech(Speech::PlayerFolds);
        ShowMoney();
        ShowButtons(true, false, false, false, false);
        Brain(Turn::Nobody);
        CountOutcome(RecordEvent::PlayerFolded);
        // The deal is recorded before the game-over check, so the course already holds the last
        // deal's money when that check runs.
        DealEnded(true);
        CheckGameOver();
        break;
    case engine::AfterMove::Ignored:
        break;
    }
}

void TForm1::CompMove(engine::BetAction playerMove) {
    // The timer may fire when the deal no longer waits for the computer; such a call must change
    // nothing.
    if (!state.Expects(engine::Side::Computer)) {
        return;
    }
    // Asked before Apply, because the choice depends on it and Apply moves the betting on.
    const bool lastCircle = state.IsLastCircle(engine::Side::Computer, settings.Cycles);
    const engine::BetAction choice = ComputerBet(playerMove, lastCircle);
    const engine::MoveAnswer answer = state.Apply(engine::Side::Computer, choice, settings.Cycles);
    LogMove(engine::Side::Computer, choice, answer);
    if (answer.Paid > 0) {
        PlaySound(Sound::Chips);
    }
    switch (answer.Next) {
    case engine::AfterMove::OtherSidesTurn:
        if (engine::IsRaise(choice)) {
            // The raise button appears only if the answer still allows a raise; otherwise the
            // player can just call or fold.
            ShowButtons(false, false, answer.RaiseAllowed, true, true);
            ShowSpeech(answer.OpeningBet ? Speech::ComputerBets : Speech::ComputerRaises);
            ShowMoney();
            SwitchToStandingBet();
        } else {
            ShowSpeech(Speech::ComputerChecksFirst);
            ShowButtons(false, false, answer.RaiseAllowed, true, true);
        }
        Brain(Turn::Player);
        break;
    case engine::AfterMove::DrawOpens:
        OpenDraw();
        ShowSpeech(Speech::ComputerCallsBeforeDraw);
        ShowMoney();
        ShowButtons(false, true, false, false, false);
        Brain(Turn::Nobody);
        break;
    case engine::AfterMove::Showdown:
        ShowSpeech(answer.Called ? Speech::ComputerCallsShowdown : Speech::ComputerChecksShowdown);
        Showdown();
        break;
    case engine::AfterMove::BankCarriedOver:
        ShowSpeech(Speech::ComputerChecksBeforeDraw);
        Brain(Turn::Player);
        ShowButtons(true, false, false, false, false);
        CountOutcome(RecordEvent::TwoChecks);
        DealEnded(false);
        break;
    case engine::AfterMove::Folded:
        ShowMoney();
        ShowSpeech(Speech::ComputerFolds);
        ShowButtons(true, false, false, false, false);
        Brain(Turn::Nobody);
        // Like a won showdown, this event carries the sum the player takes, here from the answer.
        CountOutcome(RecordEvent::ComputerFolded, answer.BankTaken);
        DealEnded(true);
        CheckGameOver();
        break;
    case engine::AfterMove::Ignored:
        break;
    }
}

// The point is at the button's right edge, measured up from the window's bottom. With a frame at
// 100, 50 that is 400 high, a panel at 10 and a button at 20, 5 that is 80 wide, x is 100+10+20+80
// = 210 and y is 50+400-5 = 445.
QPoint TForm1::RaiseMenuPoint(const QRect& windowFrame, int buttonPanelLeft, const QRect& button) {
    return {windowFrame.left() + buttonPanelLeft + button.left() + button.width(),
            windowFrame.top() + windowFrame.height() - button.top()};
}

void TForm1::Button5Click(QObject* sender) {
    // Bet or raise, check or call, as the table offers them now; Button7 always folds.
    const BetTag offer = sender == Button5   ? state.BetOffer
                         : sender == Button6 ? state.CallOffer
                                             : BetTag::Fold;
    switch (offer) {
    case BetTag::Bet:
    case BetTag::Raise:
        // Keeps the state's change counter as it is now, so that UpClick can tell whether the deal
        // has moved on since the menu opened.
        raiseMenuOpenedAt = state.Changes;
        ShowBetSums(); // the round may have opened since the offers were last shown
        PopupMenu2->popup(RaiseMenuPoint(frameGeometry(), Panel1->x(), Button5->geometry()));
        break;
    case BetTag::Check:
    case BetTag::Call:
        // Check and call are one move for the engine; the answer's Called flag later tells which
        // it was.
        TakeMove(engine::CheckOrCall);
        break;
    case BetTag::Fold:
        TakeMove(engine::Fold);
        break;
    }
}

bool TForm1::RaiseMenuCurrent() const {
    // An empty raiseMenuOpenedAt equals no counter value, so a menu that was never opened, or was
    // closed as stale, is not current.
    return raiseMenuOpenedAt == state.Changes;
}

void TForm1::CloseStaleRaiseMenu() {
    if (!RaiseMenuCurrent()) {
        raiseMenuOpenedAt.reset();
        PopupMenu2->hide();
    }
}

void TForm1::UpClick(QObject* sender) {
    // The menu was opened for one moment of one deal: once a move, a fold or a New game has changed the
    // deal, an item left under the pointer or reached by a screen reader bets on nothing.
    if (!RaiseMenuCurrent()) {
        return;
    }
    // Goes through TakeMove and not straight to MyMove, so that the buttons are hidden before the
    // move runs.
    TakeMove(RaiseOf(sender));
}

void TForm1::Timer1Timer() {
    // Stopped first so that it fires once a turn: CompMove can reach Showdown, which processes
    // messages, and a timer still running could fire again inside it.
    Timer1->stop();
    CompMove(state.PlayerLastMove);
}

// The pictures are made on first use and kept. The reference is to the member list itself, which
// MakeRaisePictures clears and refills.
const QList<QImage>& TForm1::RaisePictures() {
    if (ImageList3.isEmpty()) {
        MakeRaisePictures();
    }
    return ImageList3;
}

void TForm1::MakeRaisePictures() {
    QImage picture(RaisePictureSize, RaisePictureSize, QImage::Format_RGB888);
    const int width = picture.width();
    const int height = picture.height();
    // At 96 pixels per inch the size is 13 points, at 120 it is 10.
    const int pointSize = CurrentHost().PixelsPerInch() < 97 ? 13 : 10;
    const QList<QAction*> items = PopupMenu2->actions();
    ImageList3.clear();
    for (const char* amount : {"5", "10", "15", "20", "25"}) {
        const QString text = QString::fromLatin1(amount);
        {
            // The inner block ends the painter before the picture is copied and before the next
            // round opens another painter on the same image.
            QPainter painter(&picture);
            TCanvas canvas(painter);
            canvas.Font.Font = FontWithPointSize(QStringLiteral("Courier"), pointSize);
            canvas.Brush.Color = clMenu;
            // The one image is reused for all amounts, so the fill has to wipe the previous number
            // first.
            canvas.FillRect(0, 0, width, height);
            canvas.Pen.Color = clHighlightText;
            canvas.RoundRect(1, 1, width - 2, height - 2, 10, 10);
            canvas.TransparentText = true;
            canvas.Pen.Color = clBtnShadow;
            canvas.RoundRect(2, 2, width - 1, height - 1, 10, 10);
            const QSize extent = canvas.TextExtent(text);
            canvas.Font.Color = clHighlightText;
            canvas.TextOut((width - extent.width()) / 2 + 1, (height - extent.height()) / 2 + 1, text);
            canvas.Font.Color = cl3DDkShadow;
            // In a picture 32 wide with text 20 wide, both copies start at x = 7: (32-20)/2+1 and
            // (30-20)/2+2. The dark copy lies one pixel lower, which leaves a light edge above it.
            canvas.TextOut((width - 2 - extent.width()) / 2 + 2, (height - extent.height()) / 2 + 2, text);
        }
        ImageList3.append(picture.copy());
        const qsizetype index = ImageList3.size() - 1;
        // Pictures and menu items are matched by position, so the menu must list its raises in the
        // order of the amounts; pictures beyond the last item get no icon.
        if (index < items.size()) {
            items[index]->setIcon(QIcon(QPixmap::fromImage(ImageList3.last())));
        }
    }
}
