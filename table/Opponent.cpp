// The computer's opponent of choice, in the Game menu: the designed computer (its betting tables and its
// draw), or the strong one, which plays from what its seat may know. The choice is kept in the settings and
// takes effect at the next deal; either one speaks through the same messages at the same pace. The strong
// one bets by a table of mixed strategies read from a file beside the program.
#include "Unit1.h"

#include "Computer.h"
#include "Host.h"
#include "Place.h"
#include "StrongSeat.h"
#include "Tag.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <bit>
#include <string_view>

namespace {
constexpr qint64 LargestStrategyTable = qint64{8} << 20; // bytes: far beyond what the table's spots take
constexpr int StrategyTableFailedId = 570;

QString StrategyTableName() {
    return QStringLiteral("strong.mix");
}

// Where the table lies: the program's folder, else the current directory, as the libraries are found;
// empty when neither holds it.
QString StrategyTablePath() {
    for (const QString& folder : {QCoreApplication::applicationDirPath(), QDir::currentPath()}) {
        const QFileInfo candidate(QDir(folder).filePath(StrategyTableName()));
        if (candidate.isFile()) {
            return candidate.filePath();
        }
    }
    return {};
}

// A file far too large for a table is refused before it is read: it could fill the memory.
bool ReadStrategyFile(const QString& path, engine::StrategyTable& table) {
    QFile file(path);
    if (file.size() > LargestStrategyTable || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.read(LargestStrategyTable + 1);
    return bytes.size() <= LargestStrategyTable &&
           table.Read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
} // namespace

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
    playerDrew = -1;
    computerDrew = -1;
    strongDeal = settings.Opponent == Opponent::Strong && ReadStrategyTable();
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
    GiveStrategyTable();
    return true;
}

bool TForm1::ReadStrategyTable() {
    if (strategyTableTried) {
        return strategyTable != nullptr;
    }
    strategyTableTried = true;
    const QString path = StrategyTablePath();
    auto table = std::make_unique<engine::StrategyTable>();
    if (!path.isEmpty() && ReadStrategyFile(path, *table)) {
        strategyTable = std::move(table);
        GiveStrategyTable();
        return true;
    }
    QString text = dialogTexts[StrategyTableFailedId];
    if (text.isEmpty()) { // a string library older than the table
        text = QStringLiteral("%s cannot be read; the classic computer plays");
    }
    CurrentHost().ShowMessage(
        FillIn(text, QDir::toNativeSeparators(path.isEmpty() ? StrategyTableName() : path)));
    return false;
}

void TForm1::GiveStrategyTable() {
    if (strongSeat) {
        strongSeat->Opponent.UseTable(strategyTable.get());
        strongSeat->Adviser.UseTable(strategyTable.get());
    }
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
