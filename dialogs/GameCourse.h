#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class TIniFile;

// The course of the game under way and the results of the last games, for the picture of the game. The
// table feeds it: the start money at a new game, both sides' money at the end of each deal, the result at
// the end of a game. The last results are kept in the settings file in a section of their own, after the
// others, where an older version of the program leaves them alone; the oldest first, W for a game won and
// L for one lost, each with its length in deals:
//
//   [LastGames]
//   Results=W14 L3 W22
//
// At most KeptGames results are kept, the newest. A result that is not W or L followed by a number of
// deals from 1 to MostDealsOfAGame is dropped, and so are those beyond the first KeptGames of the line.
struct DealSums {
    std::int32_t Player = 0;
    std::int32_t Computer = 0;
    bool operator==(const DealSums&) const = default;
};

struct GameResult {
    bool Won = false;
    int Deals = 0;
    bool operator==(const GameResult&) const = default;
};

constexpr int KeptGames = 20;
constexpr int MostDealsOfAGame = 9999999;

class GameCourse {
public:
    /// A new game: both sides hold the start money, no deal is played.
    void Start(std::int32_t startMoney);
    /// A deal has ended with these sums on the two sides.
    void DealEnded(std::int32_t playerMoney, std::int32_t computerMoney);
    /// The game under way has ended; its result joins the last games, the oldest going beyond KeptGames.
    void GameEnded(bool won);

    /// The start money, then the sums after each deal of the game under way.
    const std::vector<DealSums>& Sums() const { return sums; }
    /// The deals ended in the game under way.
    int Deals() const { return static_cast<int>(sums.size()) - 1; }
    /// How far the player is above (below zero: under) the start money now.
    std::int32_t PlayerAhead() const;
    const std::vector<GameResult>& LastGames() const { return lastGames; }
    /// The newest KeptGames of these results, the oldest first.
    void SetLastGames(const std::vector<GameResult>& games);

private:
    std::vector<DealSums> sums{DealSums{}};
    std::vector<GameResult> lastGames;
};

/// The last games' results in the file's section [LastGames]; see above for what is dropped.
std::vector<GameResult> ReadLastGames(const TIniFile& file);
/// Writes the results into the file's text; nothing while there are none and the file has none.
void WriteLastGames(const std::vector<GameResult>& games, TIniFile& file);
/// The results as the file keeps them ("W14 L3").
QString LastGamesText(const std::vector<GameResult>& games);
/// The results such a text holds, without those that are dropped.
std::vector<GameResult> ParseLastGames(const QString& text);
