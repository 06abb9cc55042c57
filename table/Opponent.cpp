// The computer's opponent of choice, in the Game menu: the designed computer (its betting tables and its
// draw), or the strong one, which plays from what its seat may know. The choice is kept in the settings and
// takes effect at the next deal; either one speaks through the same messages at the same pace.
#include "Unit1.h"

#include "Computer.h"
#include "Place.h"
#include "StrongSeat.h"
#include "Tag.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <bit>

void TForm1::CreateOpponentItems(QMenu* game) {
    QMenu* opponents = AddSubmenu(game, "Rival", QStringLiteral("Opponent"));
    auto* group = new QActionGroup(this);
    const char* names[] = {"Rival0", "Rival1"};
    const QString captions[] = {QStringLiteral("Classic"), QStringLiteral("Strong")};
    for (std::size_t number = 0; number < opponentItems.size(); ++number) {
        QAction* item = AddItem(opponents, names[number], captions[number], static_cast<int>(number));
        item->setCheckable(true);
        group->addAction(item);
        opponentItems[number] = item;
        connect(item, &QAction::triggered, this, [this, item] { OpponentClick(item); });
    }
    ShowOpponentChoice();
}

void TForm1::OpponentClick(QAction* sender) {
    settings.Opponent =
        TagOf(sender) == static_cast<int>(Opponent::Strong) ? Opponent::Strong : Opponent::Classic;
    ShowOpponentChoice();
}

void TForm1::ShowOpponentChoice() {
    opponentItems[static_cast<std::size_t>(settings.Opponent)]->setChecked(true);
}

void TForm1::BeginOpponentDeal() {
    // What the player did in the deal just over counts for the strong opponent, within one game.
    if (strongDeal && strongSeat && state.Phase == engine::DealPhase::Over) {
        const std::array<engine::CardCode, 5> playerCards = SeatViewOf(engine::Side::Player).Cards;
        strongSeat->Opponent.DealOver(engine::OutcomeOf(state, engine::Side::Computer, playerCards));
    }
    strongDeal = settings.Opponent == Opponent::Strong;
    playerDrew = -1;
    computerDrew = -1;
    if (!strongDeal) {
        return;
    }
    if (MakeStrongSeat()) {
        strongGame = gamesStarted;
    }
    if (strongGame != gamesStarted) {
        strongSeat->Opponent.NewGame();
        strongGame = gamesStarted;
    }
    strongSeat->Opponent.BeginDeal();
}

bool TForm1::MakeStrongSeat() {
    if (strongSeat && strongSeat->Strength.Jokers() == settings.Jokers) {
        return false;
    }
    strongSeat = std::make_unique<engine::StrongSeat>(settings.Jokers);
    return true;
}

engine::SeatView TForm1::SeatViewOf(engine::Side side) const {
    const bool computer = side == engine::Side::Computer;
    engine::SeatView view;
    view.Me = side;
    for (std::size_t i = 0; i < view.Cards.size(); ++i) {
        view.Cards[i] = (computer ? state.ComputerHand : state.PlayerHand)[i].Code;
    }
    view.Rules = &state;
    view.Cycles = settings.Cycles;
    view.Jokers = settings.Jokers;
    view.StartMoney = settings.MaxMoney;
    view.OtherDrew = computer ? playerDrew : computerDrew;
    view.MyDrew = computer ? computerDrew : playerDrew;
    return view;
}

engine::BetAction TForm1::ComputerBet(engine::BetAction playerMove, bool lastCircle) {
    if (!strongDeal) {
        return engine::ChooseBet(state.ComputerCode, playerMove, state.ExchangeCount, lastCircle, random);
    }
    return strongSeat->Opponent.Bet(SeatViewOf(engine::Side::Computer), random);
}

int TForm1::MarkStrongKeeps() {
    const unsigned keep = strongSeat->Opponent.Keep(SeatViewOf(engine::Side::Computer));
    for (std::size_t i = 0; i < state.ComputerHand.size(); ++i) {
        state.ComputerHand[i].Keep = (keep >> i) & 1U;
    }
    return static_cast<int>(state.ComputerHand.size()) - std::popcount(keep);
}
