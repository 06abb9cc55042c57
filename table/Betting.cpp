// The betting between the deal, the draw and the showdown: the player's moves through the buttons and
// the raise menu, the computer's answer a second later, the money moving to and from the bank.
#include "Unit1.h"

#include "Btn3d.h"
#include "Canvas.h"
#include "Computer.h"
#include "Host.h"
#include "Tag.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPainter>
#include <QTimer>

void TForm1::UpdateBank(std::int32_t amount, int mode) {
    switch (mode) {
    case 0:
        state.Bank += amount;
        state.PlayerMoney -= amount;
        break;
    case 1:
        state.Bank += amount;
        state.ComputerMoney -= amount;
        break;
    case 2:
        state.PlayerMoney += state.Bank;
        state.Bank = 0;
        break;
    case 3:
        state.ComputerMoney += state.Bank;
        state.Bank = 0;
        break;
    case 4:
        state.Bank += 2 * amount;
        state.ComputerMoney -= amount;
        state.PlayerMoney -= amount;
        break;
    default:
        break;
    }
}

void TForm1::ShowMoney() {
    MakeDigit(state.PlayerMoney, 2);
    MakeDigit(state.ComputerMoney, 1);
    MakeDigit(state.Bank, 3);
}

void TForm1::ResetBetButtons() {
    Button5->Tag = 1;
    Button6->Tag = 2;
    Button5->setText(texts.BetCaption);
    Button6->setText(texts.CheckCaption);
}

void TForm1::SwitchToStandingBet() {
    if (Button6->Tag == 2) {
        Button6->Tag = 5;
        Button6->setText(texts.CallCaption);
    }
    if (Button5->Tag == 1) {
        Button5->Tag = 4;
        Button5->setText(texts.RaiseCaption);
    }
}

void TForm1::OpenBettingPhase() {
    if (state.PlayerOpens) {
        Brain(1);
        ShowButtons(false, false, true, true, true);
    } else {
        Brain(2);
        Timer1->start();
    }
}

void TForm1::OpenDraw() {
    state.MarkingAllowed = true;
    SetMyCursor(Qt::PointingHandCursor);
}

void TForm1::HandTurnToComputer() {
    Brain(2);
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
    if (move >= 1 && move <= 5) {
        UpdateBank(5 * move + state.LastRaise, 0);
        state.LastRaise = 5 * move;
        ShowMoney();
        SwitchToStandingBet();
        HandTurnToComputer();
    } else if (move == engine::CheckOrCall) {
        if (state.ComputerLastMove == engine::NoMoveYet) {
            ShowSpeech(4);
            HandTurnToComputer();
        } else if (state.ComputerLastMove <= 5) {
            UpdateBank(state.LastRaise, 0);
            if (state.ExchangeCount != 0) {
                ShowSpeech(15);
                Showdown();
            } else {
                OpenDraw();
                ShowMoney();
                ShowSpeech(5);
                Brain(0);
                ShowButtons(false, true, false, false, false);
            }
        } else if (state.ComputerLastMove == engine::CheckOrCall) {
            if (state.ExchangeCount != 0) {
                ShowSpeech(12);
                Showdown();
            } else {
                ShowSpeech(11);
                ShowButtons(true, false, false, false, false);
                CountOutcome(RecordEvent::TwoChecks);
            }
        }
    } else if (move == engine::Fold) {
        UpdateBank(0, 3);
        state.LastRaise = 0;
        ShowSpeech(16);
        ShowMoney();
        ShowButtons(true, false, false, false, false);
        Brain(0);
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
    if (answer >= 1 && answer <= 5) {
        const std::int32_t oldRaise = state.LastRaise;
        UpdateBank(5 * answer + state.LastRaise, 1);
        state.LastRaise = 5 * answer;
        ShowButtons(false, false, state.PlayerMoves < static_cast<int>(settings.Cycles) - 1, true, true);
        ShowSpeech(oldRaise > 0 ? 6 : 3);
        ShowMoney();
        SwitchToStandingBet();
        Brain(1);
    } else if (answer == engine::CheckOrCall) {
        if (move == engine::NoMoveYet) {
            ShowSpeech(7);
            ShowButtons(false, false, true, true, true);
            Brain(1);
        } else if (move >= 1 && move <= 5) {
            UpdateBank(state.LastRaise, 1);
            if (state.ExchangeCount != 0) {
                ShowSpeech(13);
                Showdown();
            } else {
                OpenDraw();
                ShowSpeech(8);
                ShowMoney();
                ShowButtons(false, true, false, false, false);
                Brain(0);
            }
        } else if (move == engine::CheckOrCall) {
            if (state.ExchangeCount != 0) {
                ShowSpeech(10);
                Showdown();
            } else {
                ShowSpeech(9);
                Brain(1);
                ShowButtons(true, false, false, false, false);
                CountOutcome(RecordEvent::TwoChecks);
            }
        }
    } else if (answer == engine::Fold) {
        const std::int32_t bankTaken = state.Bank;
        UpdateBank(0, 2);
        state.Bank = 0;
        state.LastRaise = 0;
        ShowMoney();
        ShowSpeech(14);
        ShowButtons(true, false, false, false, false);
        Brain(0);
        CountOutcome(RecordEvent::ComputerFolded, bankTaken);
        CheckGameOver();
    }
}

QPoint TForm1::RaiseMenuPoint(const QRect& windowFrame, int buttonPanelLeft, const QRect& button) {
    return {windowFrame.left() + buttonPanelLeft + button.left() + button.width(),
            windowFrame.top() + windowFrame.height() - button.top()};
}

void TForm1::Button5Click(QObject* sender) {
    switch (TagOf(sender)) {
    case 1:
    case 4:
        PopupMenu2->popup(RaiseMenuPoint(frameGeometry(), Panel1->x(), Button5->geometry()));
        break;
    case 2:
    case 5:
        TakeMove(engine::CheckOrCall);
        break;
    case 3:
        TakeMove(engine::Fold);
        break;
    default:
        break;
    }
}

void TForm1::UpClick(QObject* sender) {
    TakeMove(TagOf(sender));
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
