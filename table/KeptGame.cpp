#include "KeptGame.h"

#include "IniFile.h"

#include <limits>

namespace {
const QString GameSection = QStringLiteral("Game");
const QString KeptKey = QStringLiteral("Kept");
const QString PlayerMoneyKey = QStringLiteral("PlayerMoney");
const QString ComputerMoneyKey = QStringLiteral("ComputerMoney");
const QString BankKey = QStringLiteral("Bank");
const QString PlayerOpensNextKey = QStringLiteral("PlayerOpensNext");

// What a key that is missing or no number reads as: no value play can give, so that the game is dropped.
constexpr int Unreadable = std::numeric_limits<int>::min();
// What each side pays at a deal; bets and raises are 5 to 25 on top of the call, so every sum moves by it.
constexpr qint64 Ante = 5;
} // namespace

KeptGame BetweenDeals(const engine::DealRules& rules) {
    // The antes of the next deal turn the opener over.
    return {rules.PlayerMoney, rules.ComputerMoney, rules.Bank, !rules.PlayerOpens};
}

std::optional<KeptGame> GameToKeep(const engine::DealRules& rules, const KeptGame& beforeThisDeal,
                                   bool dealtInThisGame) {
    if (!dealtInThisGame) {
        return std::nullopt;
    }
    const bool betweenDeals =
        rules.Phase == engine::DealPhase::BeforeDeal || rules.Phase == engine::DealPhase::Over;
    const KeptGame game = betweenDeals ? BetweenDeals(rules) : beforeThisDeal;
    if (game.PlayerMoney <= 0 || game.ComputerMoney <= 0) {
        return std::nullopt; // the game is over; the next start begins a new one
    }
    return game;
}

bool MakesSense(const KeptGame& game, std::int32_t startMoney) {
    const qint64 player = game.PlayerMoney;
    const qint64 computer = game.ComputerMoney;
    const qint64 bank = game.Bank;
    // A bank between deals holds the antes of the deals that two checks ended, both sides' alike.
    return player > 0 && computer > 0 && bank >= 0 && bank % (2 * Ante) == 0 &&
           player + computer + bank == 2 * qint64{startMoney} && (player - startMoney) % Ante == 0;
}

std::optional<KeptGame> ReadKeptGame(const TIniFile& file, std::int32_t startMoney) {
    if (file.ReadInteger(GameSection, KeptKey, 0) != 1) {
        return std::nullopt;
    }
    const int opensNext = file.ReadInteger(GameSection, PlayerOpensNextKey, Unreadable);
    if (opensNext != 0 && opensNext != 1) {
        return std::nullopt;
    }
    const KeptGame game{file.ReadInteger(GameSection, PlayerMoneyKey, Unreadable),
                        file.ReadInteger(GameSection, ComputerMoneyKey, Unreadable),
                        file.ReadInteger(GameSection, BankKey, Unreadable), opensNext == 1};
    if (!MakesSense(game, startMoney)) {
        return std::nullopt;
    }
    return game;
}

void WriteKeptGame(const std::optional<KeptGame>& game, TIniFile& file) {
    if (!game) {
        if (file.ReadInteger(GameSection, KeptKey, 0) != 0) {
            file.WriteInteger(GameSection, KeptKey, 0);
        }
        return;
    }
    file.WriteInteger(GameSection, KeptKey, 1);
    file.WriteInteger(GameSection, PlayerMoneyKey, game->PlayerMoney);
    file.WriteInteger(GameSection, ComputerMoneyKey, game->ComputerMoney);
    file.WriteInteger(GameSection, BankKey, game->Bank);
    file.WriteInteger(GameSection, PlayerOpensNextKey, game->PlayerOpensNext ? 1 : 0);
}
