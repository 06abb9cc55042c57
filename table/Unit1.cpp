// Start-up and the state of a game: creation, the first activation, New game, the end-of-game check,
// closing, and the two lookups every handler uses (the buttons shown, a card by its number).
#include "Unit1.h"

#include "Announcer.h"

#include "AccessibleControls.h"
#include "Btn3d.h"
#include "Card.h"
#include "DeckPictures.h"
#include "Host.h"
#include "Pause.h"
#include "QelPanel.h"
#include "StrongSeat.h"
#include "TableLabel.h"
#include "Unit2.h"
#include "Unit5.h"

#include <QAction>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>

TForm1::TForm1(engine::Random& randomSource, QWidget* parent) : QMainWindow(parent), random(randomSource) {
    InstallAccessibleControls();
    TableLabel::InstallAccessibility();
    Announcer::InstallAccessibility();
    CreateControls();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    state.NoDealYet = true;
    state.StartupDone = 0;
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    // The start-up runs as soon as the window is on its way to the screen, not only at the first
    // activation: a window that is not activated (a desktop that keeps the focus elsewhere) would show an
    // empty table until then, and one that is would be painted twice, empty and then set up. Queued, so
    // that a message it shows, or the table closing, comes from the event loop as at an activation.
    if (event->type() == QEvent::Show && state.StartupDone == 0) {
        QMetaObject::invokeMethod(this, &TForm1::FormActivate, Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The money panel's plates are placed from its own height, which it gets after the table's.
    if ((watched == Panel3 || watched == Panel2) && event->type() == QEvent::Resize) {
        FormResize();
    }
    if (watched == PopupMenu2 && event->type() == QEvent::KeyPress &&
        RaiseMenuKey(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (watched == Panel3 && event->type() == QEvent::ToolTip &&
        ShowHandLineTip(*static_cast<QHelpEvent*>(event))) {
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormActivate() {
    if (state.StartupDone > 0) {
        return;
    }
    ++state.StartupDone;
    ReadSettingsFile();
    // The language comes before the pictures: a library that cannot be loaded is reported in it, over a
    // table whose texts are in place.
    LanguageItem(settings.Language)->trigger();
    if (closing) {
        return; // no string library: the table is closing
    }
    LoadDesktopLibrary();
    MakeMenuPictures(100);
    MenuClick(settings.DeskTop);
    SetFacesAll();
    if (!ContinueKeptGame()) {
        N8Click();
    }
}

void TForm1::N8Click() {
    // Asked for while cards move (a screen reader's action), a New game comes after the animation's
    // handler, as a click would: that handler's own checks then end its deal.
    if (Pausing()) {
        AfterPauses(this, [this] { N8Click(); });
        return;
    }
    BeginGame();
    ShowSpeech(Speech::NewGame);
}

void TForm1::BeginGame() {
    // A computer's turn still pending, or a draw still open, belongs to the game that New game ends.
    ++gamesStarted;
    Timer1->stop();
    state.MarkingAllowed = false;
    SetMyCursor(Qt::ArrowCursor);

    gameCounted = false;
    LogNewGame();
    state.NewGame(settings.MaxMoney);
    course.Start(state.PlayerMoney);
    ShowButtons(true, false, false, false, false);
    ShowMoney();
    Label2->SetCaption(QString());
    Label1->SetCaption(QString());
    DescribeHandLines();
    ClearMessage();
    Brain(Turn::Nobody);
}

void TForm1::CheckGameOver() {
    const auto askForNewGame = [this](const QString& question) {
        if (CurrentHost().Confirm(question)) {
            CardsOut();
            N8Click();
            state.NoDealYet = true;
        } else {
            CloseTable();
        }
    };
    if (state.PlayerBroke()) {
        GameEnded(false);
        CountOutcome(RecordEvent::GameLost);
        askForNewGame(texts.PlayerBrokeText);
    }
    if (state.ComputerBroke() && !closing) {
        GameEnded(true);
        CountOutcome(RecordEvent::GameWon);
        askForNewGame(texts.ComputerBrokeText);
    }
}

QScopeGuard<std::function<void()>> TForm1::HoldComputerTurn() {
    // A dialog's own message loop would let Timer1 fire behind it: the computer would move, reach the
    // showdown and ask its question over the dialog. Its turn waits, and comes a second after the dialog
    // closes, unless a New game from the dialog ended the deal it belonged to.
    const bool pending = Timer1->isActive();
    Timer1->stop();
    const int game = gamesStarted;
    return QScopeGuard<std::function<void()>>([this, pending, game] {
        if (pending && game == gamesStarted && !closing) {
            Timer1->start();
        }
    });
}

void TForm1::Exit1Click() {
    CloseTable();
}

void TForm1::CloseTable() {
    closing = true;
    close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    closing = true;
    Timer1->stop();
    // Before the first activation nothing was read: writing would put defaults over the player's settings.
    if (!settingsWritten && state.StartupDone > 0) {
        settingsWritten = true;
        WriteSettingsFile();
    }
    event->accept();
}

void TForm1::ShowButtons(bool deal, bool draw, bool betOrRaise, bool checkOrCall, bool fold) {
    ReleaseFocusOfGoingButton({deal, draw, betOrRaise, checkOrCall, fold});
    Button2->setVisible(deal);
    Button4->setVisible(draw);
    Button5->setVisible(betOrRaise);
    Button6->setVisible(checkOrCall);
    Button7->setVisible(fold);
    CloseStaleRaiseMenu();
    KeepFocusOnShownButtons();
}

THotCard* TForm1::FindCardControl(int number) const {
    return number >= 1 && number <= static_cast<int>(cards.size())
               ? cards[static_cast<std::size_t>(number - 1)]
               : nullptr;
}

std::span<THotCard* const, 5> TForm1::BlockCards(CardRow block) const {
    return std::span<THotCard* const, 10>(cards).subspan(static_cast<std::size_t>(block) * 5).first<5>();
}

void TForm1::ClearMessage() {
    Label10->SetCaption(QString());
    state.Shown = Speech::None;
}
