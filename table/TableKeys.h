#pragma once

#include <Qt>

// The keys that play the table without the mouse. Letters are matched by the key they lie on, so that a
// Russian layout plays as a Latin one does: B or И, C or С, F or А, R or К, S or Ы.
enum class TableKey {
    None,
    DefaultMove, // Enter, also the keypad's: deal, draw, or check or call, whichever is offered
    Number,      // 1..5, also on the keypad: mark a card during the draw, or a raise in the raise menu
    BetOrRaise,  // B: opens the raise menu
    CheckOrCall, // C
    Fold,        // F
    Repeat,      // R: a screen reader says the last message of the table again
    TellAll,     // S: a screen reader says the whole state: cards, hand, sums, turn, the moves offered
};

struct TableKeyPress {
    TableKey Key = TableKey::None;
    int Number = 0; // 1..5 for TableKey::Number

    bool operator==(const TableKeyPress&) const = default;
};

/// What a key does on the table; a key held with Ctrl, Alt or Meta does nothing here.
TableKeyPress TableKeyFor(int key, Qt::KeyboardModifiers modifiers);
