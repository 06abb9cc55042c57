#pragma once

// The four rules the player changes in the rules dialog, and what a change of them does to the game.

struct GameRules {
    int MaxMoney = 500; // the money each side starts with
    int Cycles = 2;     // the limit of betting circles
    bool Jokers = true;
    bool Sort = true;

    bool operator==(const GameRules&) const = default;
};

// The item chosen in each group of the rules dialog, -1 where none is.
struct RulesSelection {
    int Circles = -1; // "3 circles", "5 circles", "WO limits"
    int Money = -1;   // 100, 200, 500, 1000
    int Jokers = -1;  // "Yes", "No"
    int Sort = -1;    // "Yes", "No"

    bool operator==(const RulesSelection&) const = default;
};

// What the player's choice means.
struct RulesChange {
    GameRules Chosen; // the rules as chosen; the sort order takes effect at once, the others with a restart
    bool Restart = false; // jokers, circles or start money changed: a new game starts with them
    bool Confirm =
        false; // a game is under way: the player confirms the restart first, or keeps the old rules
};

/// The items that show the rules. A start money or circle limit that the dialog does not offer leaves its
/// group as it was, so that a value from the settings file stays in force until the player picks another.
RulesSelection SelectionForRules(const GameRules& rules, const RulesSelection& shown);

/// Compares the items shown when the dialog opened with those chosen when it closed with OK. A group without
/// a chosen item keeps the current rule.
RulesChange CompareRules(const RulesSelection& shown, const RulesSelection& chosen, const GameRules& current,
                         bool noDealYet);
