#pragma once

#include "Color.h"

// How the player dressed the table: the colours and brightness of its fills and the colours of its
// messages. The table shows it, the interface dialog edits a copy, and the settings file keeps it; the
// defaults are the looks of a first start.
struct TableLooks {
    TColor GStart = clBlack;       // the gradient's top colour
    TColor GFin = clBlack;         // and its bottom colour
    int RBright = 0;               // the rainbow's brightness, -10 .. 10
    TColor DeskColor = clBlack;    // the solid fill
    TColor DialogColor = clGreen;  // the message in the middle of the table (Label10)
    TColor StatusColor = clYellow; // the two status lines (Label1, Label2)

    bool operator==(const TableLooks&) const = default;
};
