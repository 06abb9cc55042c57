// The betting between the deal, the draw and the showdown: the player's moves through the buttons and
// the raise menu, the computer's answer a second later, the money moving to and from the bank.
#include "Unit1.h"

#include "Btn3d.h"
#include "Canvas.h"
#include "Computer.h"
#include "Host.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPainter>
#include <QTimer>

void TForm1::UpdateBank(std::int32_t amount, BankMove mode) {
    switch (mode) {
    case BankMove::PlayerPays:
        state.Bank += amount;
        state.PlayerMoney -= amount;
        break;
    case BankMove::ComputerPays:
        state.Bank += amount;
        state.ComputerMoney -= amount;
        break;
    case BankMove::PlayerTakes:
        state.PlayerMoney += state.Bank;
        state.Bank = 0;
        break;
    case BankMove::ComputerTakes:
        state.ComputerMoney += state.Bank;
        state.Bank = 0;
        break;
    case BankMove::BothPay:
        state.Bank += 2 * amount;
        state.ComputerMoney -= amount;
        state.PlayerMoney -= amount;
        break;
    }
}

void TForm1::ShowMoney() {
    MakeDigit(state.PlayerMoney, Plate::Player);
    MakeDigit(state.ComputerMoney, Plate::Computer);
    MakeDigit(state.Bank, Plate::Bank);
}

void TForm1::ResetBetButtons() {
    SetBetTag(*Button5, BetTag::Bet);
    SetBetTag(*Button6, BetTag::Check);
    Button5->setText(texts.BetCaption);
    Button6->setText(texts.CheckCaption);
}

void TForm1::SwitchToStandingBet() {
    if (BetTagOf(Button6) == BetTag::Check) {
        SetBetTag(*Button6, BetTag::Call);
        Button6->setText(texts.CallCaption);
    }
    if (BetTagOf(Button5) == BetTag::Bet) {
        SetBetTag(*Button5, BetTag::Raise);
        Button5->setText(texts.RaiseCaption);
    }
}

void TForm1::OpenBettingPhase() {
    if (state.PlayerOpens) {
        Brain(Turn::Player);
        ShowButtons(false, false, true, true, true);
    } else {
        Brain(Turn::Computer);
        Timer1->start();
    }
}

void TForm1::OpenDraw() {
    state.MarkingAllowed = true;
    SetMyCursor(Qt::PointingHandCursor);
}

void TForm1::HandTurnToComputer() {
    Brain(Turn::Computer);
    ShowButtons(false, false, false, false, false);
    Timer1->start();
}

void TForm1::TakeMove(int move) {
    // The buttons go before anything of the move runs: the showdown lets queued messages through, and a
    // second click queued behind this one must find no button to press.
    ShowButtons(false, false, false, false, false);
    MyMove(move);
}

void TForm1::MyMove(int move) {
    ++state.PlayerMoves;
    ClearMessage();
    state.PlayerLastMove = move;
    if (engine::IsRaise(move)) {
        UpdateBank(engine::RaiseAmount(move) + state.LastRaise, BankMove::PlayerPays);
        state.LastRaise = engine::RaiseAmount(move);
        ShowMoney();
        SwitchToStandingBet();
        HandTurnToComputer();
    } else if (move == engine::CheckOrCall) {
        if (state.ComputerLastMove == engine::NoMoveYet) {
            ShowSpeech(Speech::PlayerChecksFirst);
            HandTurnToComputer();
        } else if (engine::IsRaise(state.ComputerLastMove)) {
            UpdateBank(state.LastRaise, BankMove::PlayerPays);
            if (state.ExchangeCount != 0) {
                ShowSpeech(Speech::PlayerCallsShowdown);
                Showdown();
            } else {
                OpenDraw();
                ShowMoney();
                ShowSpeech(Speech::PlayerCallsBeforeDraw);
                Brain(Turn::Nobody);
                ShowButtons(false, true, false, false, false);
            }
        } else if (state.ComputerLastMove == engine::CheckOrCall) {
            if (state.ExchangeCount != 0) {
                ShowSpeech(Speech::PlayerChecksShowdown);
                Showdown();
            } else {
                ShowSpeech(Speech::PlayerChecksBeforeDraw);
                ShowButtons(true, false, false, false, false);
                CountOutcome(RecordEvent::TwoChecks);
            }
        }
    } else if (move == engine::Fold) {
        UpdateBank(0, BankMove::ComputerTakes);
        state.LastRaise = 0;
        ShowSpeech(Speech::PlayerFolds);
        ShowMoney();
        ShowButtons(true, false, false, false, false);
        Brain(Turn::Nobody);
        CountOutcome(RecordEvent::PlayerFolded);
        CheckGameOver();
    }
}

void TForm1::CompMove(int move) {
    ++state.ComputerMoves;
    const bool lastCircle = state.ComputerMoves == settings.Cycles;
    const engine::BetAction answer =
        engine::ChooseBet(state.ComputerCode, move, state.ExchangeCount, lastCircle, random);
    state.ComputerLastMove = answer;
    if (engine::IsRaise(answer)) {
        const std::int32_t oldRaise = state.LastRaise;
        UpdateBank(engine::RaiseAmount(answer) + state.LastRaise, BankMove::ComputerPays);
        state.LastRaise = engine::RaiseAmount(answer);
        ShowButtons(false, false, state.PlayerMoves < static_cast<int>(settings.Cycles) - 1, true, true);
        ShowSpeech(oldRaise > 0 ? Speech::ComputerRaises : Speech::ComputerBets);
        ShowMoney();
        SwitchToStandingBet();
        Brain(Turn::Player);
    } else if (answer == engine::CheckOrCall) {
        if (move == engine::NoMoveYet) {
            ShowSpeech(Speech::ComputerChecksFirst);
            ShowButtons(false, false, true, true, true);
            Brain(Turn::Player);
        } else if (engine::IsRaise(move)) {
            UpdateBank(state.LastRaise, BankMove::ComputerPays);
            if (state.ExchangeCount != 0) {
                ShowSpeech(Speech::ComputerCallsShowdown);
                Showdown();
            } else {
                OpenDraw();
                ShowSpeech(Speech::ComputerCallsBeforeDraw);
                ShowMoney();
                ShowButtons(false, true, false, false, false);
                Brain(Turn::Nobody);
            }
        } else if (move == engine::CheckOrCall) {
            if (state.ExchangeCount != 0) {
                ShowSpeech(Speech::ComputerChecksShowdown);
                Showdown();
            } else {
                ShowSpeech(Speech::ComputerChecksBeforeDraw);
                Brain(Turn::Player);
                ShowButtons(true, false, false, false, false);
                CountOutcome(RecordEvent::TwoChecks);
            }
        }
    } else if (answer == engine::Fold) {
        const std::int32_t bankTaken = state.Bank;
        UpdateBank(0, BankMove::PlayerTakes);
        state.Bank = 0;
        state.LastRaise = 0;
        ShowMoney();
        ShowSpeech(Speech::ComputerFolds);
        ShowButtons(true, false, false, false, false);
        Brain(Turn::Nobody);
        CountOutcome(RecordEvent::ComputerFolded, bankTaken);
        CheckGameOver();
    }
}

QPoint TForm1::RaiseMenuPoint(const QRect& windowFrame, int buttonPanelLeft, const QRect& button) {
    return {windowFrame.left() + buttonPanelLeft + button.left() + button.width(),
            windowFrame.top() + windowFrame.height() - button.top()};
}

void TForm1::Button5Click(QObject* sender) {
    switch (BetTagOf(sender)) {
    case BetTag::Bet:
    case BetTag::Raise:
        PopupMenu2->popup(RaiseMenuPoint(frameGeometry(), Panel1->x(), Button5->geometry()));
        break;
    case BetTag::Check:
    case BetTag::Call:
        TakeMove(engine::CheckOrCall);
        break;
    case BetTag::Fold:
        TakeMove(engine::Fold);
        break;
    }
}

void TForm1::UpClick(QObject* sender) {
    TakeMove(RaiseOf(sender));
}

void TForm1::Timer1Timer() {
    Timer1->stop();
    CompMove(state.PlayerLastMove);
}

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
    const int pointSize = CurrentHost().PixelsPerInch() < 97 ? 13 : 10;
    const QList<QAction*> items = PopupMenu2->actions();
    ImageList3.clear();
    for (const char* amount : {"5", "10", "15", "20", "25"}) {
        const QString text = QString::fromLatin1(amount);
        {
            QPainter painter(&picture);
            TCanvas canvas(painter);
            canvas.Font.Font = FontWithPointSize(QStringLiteral("Courier"), pointSize);
            canvas.Brush.Color = clMenu;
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
            canvas.TextOut((width - 2 - extent.width()) / 2 + 2, (height - extent.height()) / 2 + 2, text);
        }
        ImageList3.append(picture.copy());
        const qsizetype index = ImageList3.size() - 1;
        if (index < items.size()) {
            items[index]->setIcon(QIcon(QPixmap::fromImage(ImageList3.last())));
        }
    }
}
