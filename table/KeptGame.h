#pragma once

#include "DealRules.h"

#include <cstdint>
#include <optional>

class TIniFile;

// A game kept between runs (Settings > Keep the game): the two stacks, the bank carried over by two checks,
// and who opens the next deal, in a section of its own after the settings:
//
//   [Game]
//   Kept=1            0 once no game waits to go on
//   PlayerMoney=480
//   ComputerMoney=510
//   Bank=10           a bank two checks left for the next deal
//   PlayerOpensNext=0 1 when the player opens the next deal
//
// A deal under way when the table closes is kept as if it had never been dealt: the stacks, the bank and the
// opener as they stood before its ante. A kept game that play cannot give is dropped, and a new game starts.
struct KeptGame {
    std::int32_t PlayerMoney = 0;
    std::int32_t ComputerMoney = 0;
    std::int32_t Bank = 0;
    bool PlayerOpensNext = true;

    bool operator==(const KeptGame&) const = default;
};

/// The game between deals as the rules hold it now.
KeptGame BetweenDeals(const engine::DealRules& rules);
/// What a close keeps of a game: the game now between deals, or before the deal under way its state when
/// that deal began; nothing when no deal was played in it or a side has lost it.
std::optional<KeptGame> GameToKeep(const engine::DealRules& rules, const KeptGame& beforeThisDeal,
                                   bool dealtInThisGame);
/// Whether play could have left a game so, from that start money: both sides above zero, the stacks and the
/// bank adding up to twice the start money, every sum moved in whole antes of 5, and the bank only antes that
/// two checks carried over.
bool MakesSense(const KeptGame& game, std::int32_t startMoney);
/// The game kept in the file, when there is one that makes sense from that start money.
std::optional<KeptGame> ReadKeptGame(const TIniFile& file, std::int32_t startMoney);
/// Keeps the game in the file, or marks that none waits. A file that never kept a game gets no section for
/// none.
void WriteKeptGame(const std::optional<KeptGame>& game, TIniFile& file);
