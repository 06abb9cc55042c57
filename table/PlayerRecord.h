#pragma once

#include "Cards.h"
#include "Evaluator.h"

#include <array>
#include <cstdint>

class TIniFile;

// The player's record over every game played with these settings. The settings file keeps it in a section
// of its own after the others, where an older version of the program leaves it alone:
//
//   [Record]
//   GamesPlayed=12          games with at least one deal, finished or not
//   GamesWon=3              the computer had no money left
//   GamesLost=2             the player had none
//   DealsPlayed=140         deals dealt
//   ShowdownsWon=31         ... and how they ended: at the showdown,
//   ShowdownsLost=28
//   ShowdownsTied=2
//   PlayerFolded=30         by a fold of either side,
//   ComputerFolded=27
//   TwoChecks=20            by two checks before the draw
//   BiggestBank=160         the largest bank the player took
//   BestHand=KS KH KC 7D 7S the best hand he showed at a showdown, by the names of its cards' pictures
//
// A count that is missing, negative, too large for 32 bits or no number at all reads as 0, and so does a
// best hand that is not five known cards one pack deals (a card twice, or more than two jokers). Counts
// that play cannot give read as 0 as well: games won and lost beyond the games played (all three), deals
// ended beyond the deals played (the deals and their six endings). Nothing there keeps the game from
// starting.
struct PlayerRecord {
    int GamesPlayed = 0, GamesWon = 0, GamesLost = 0;
    int DealsPlayed = 0;
    int ShowdownsWon = 0, ShowdownsLost = 0, ShowdownsTied = 0;
    int PlayerFolded = 0, ComputerFolded = 0, TwoChecks = 0;
    int BiggestBank = 0;
    engine::HandCode BestHand;                   // empty while no hand was shown
    std::array<engine::CardCode, 5> BestCards{}; // in the order they lay on the table

    bool operator==(const PlayerRecord&) const = default;
};

// The moments at which the table decides something the record counts.
enum class RecordEvent {
    GameStarted, // the first deal of a game
    GameWon,
    GameLost,
    DealStarted,
    ShowdownWon,
    ShowdownLost,
    ShowdownTied,
    PlayerFolded,
    ComputerFolded,
    TwoChecks,
};

struct RecordOutcome {
    RecordEvent Event = RecordEvent::DealStarted;
    std::int32_t Bank = 0;  // the bank the player takes: a showdown won, the computer folding
    engine::HandCode Shown; // the player's hand at a showdown
    std::array<engine::CardCode, 5> Cards{}; // and its cards
};

/// The record with one outcome counted: its count goes up by one (and stays at the largest int), a bank
/// taken may be the biggest, a hand shown at a showdown may be the best (a hand only as good as the best
/// one leaves it).
PlayerRecord Counted(PlayerRecord record, const RecordOutcome& outcome);
/// The record in the file's section [Record]; see above for what reads as 0.
PlayerRecord ReadRecord(const TIniFile& file);
/// Writes every value of the record into the file's text, the section after all the others of a new file.
void WriteRecord(const PlayerRecord& record, TIniFile& file);
