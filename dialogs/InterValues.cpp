#include "InterValues.h"

QList<TInterChange> InterChanges(const TInterValues& before, const TInterValues& after) {
    QList<TInterChange> changes;
    const bool sameDeck = after.ColodaPath == before.ColodaPath;
    // With a new deck the back comes with its faces, so it is not loaded twice.
    if (after.BGround != before.BGround && sameDeck) {
        changes << TInterChange::Back;
    }
    if (after.DeskColor != before.DeskColor) {
        changes << TInterChange::DeskColor;
    }
    if (after.RBright != before.RBright) {
        changes << TInterChange::Brightness;
    }
    if (after.GStart != before.GStart || after.GFin != before.GFin) {
        changes << TInterChange::Gradient;
    }
    if (after.DTDLL != before.DTDLL) {
        changes << TInterChange::DesktopLibrary;
    }
    changes << TInterChange::MessageColours;
    if (!sameDeck) {
        changes << TInterChange::Deck;
    }
    return changes;
}
