#include "InterValues.h"

QList<InterChange> InterChanges(const InterValues& before, const InterValues& after) {
    QList<InterChange> changes;
    const bool sameDeck = after.ColodaPath == before.ColodaPath;
    // With a new deck the back comes with its faces, so it is not loaded twice.
    if (after.BGround != before.BGround && sameDeck) {
        changes << InterChange::Back;
    }
    if (after.DeskColor != before.DeskColor) {
        changes << InterChange::DeskColor;
    }
    if (after.RBright != before.RBright) {
        changes << InterChange::Brightness;
    }
    if (after.GStart != before.GStart || after.GFin != before.GFin) {
        changes << InterChange::Gradient;
    }
    if (after.DTDLL != before.DTDLL) {
        changes << InterChange::DesktopLibrary;
    }
    changes << InterChange::MessageColours;
    if (!sameDeck) {
        changes << InterChange::Deck;
    }
    return changes;
}
