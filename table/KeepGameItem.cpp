// The game kept between runs: the Settings menu's "Keep the game", and the start that goes on with the game
// the last close kept instead of a new one.
#include "Unit1.h"

#include "Place.h"
#include "TableLabel.h"

#include <QAction>
#include <QMenu>

namespace {
constexpr int GameGoesOnId = 483; // the message at the start: the player's money, the computer's, the bank
} // namespace

void TForm1::CreateKeepGameItem(QMenu* options) {
    KeepGame1 = AddItem(options, "KeepGame", QStringLiteral("Keep the game"));
    KeepGame1->setCheckable(true);
    connect(KeepGame1, &QAction::triggered, this, [this] { settings.KeepGame = KeepGame1->isChecked(); });
}

bool TForm1::ContinueKeptGame() {
    if (!keptAtStart) {
        return false;
    }
    const KeptGame game = *keptAtStart;
    keptAtStart.reset();
    BeginGame();
    state.ResumeGame(game.PlayerMoney, game.ComputerMoney, game.Bank, game.PlayerOpensNext);
    // The game was counted as played at its first deal, in the run that dealt it.
    gameCounted = true;
    gameBeforeDeal = game;
    state.NoDealYet = false;
    ShowMoney();
    ShowGameGoesOn();
    return true;
}

void TForm1::ShowGameGoesOn() {
    QString message = dialogTexts[GameGoesOnId];
    for (const std::int32_t sum :
         {gameBeforeDeal.PlayerMoney, gameBeforeDeal.ComputerMoney, gameBeforeDeal.Bank}) {
        message = FillIn(message, QString::number(sum));
    }
    gameGoesOnShown = message;
    Label10->SetCaption(message);
}
