/*
 * Compares the values before and after the dialog and lists the steps to apply, in the order of
 * the checks below, which is also the order of the InterChange values.
 */
#include "InterValues.h"

QList<InterChange> InterChanges(const InterValues& before, const InterValues& after) {
    QList<InterChange> changes;
    const bool sameDeck = after.ColodaPath == before.ColodaPath;
    // With a new deck the back comes with its faces, so it is not loaded twice.
    if (after.BGround != before.BGround && sameDeck) {
        changes << InterChange::Back;
    }
    if (after.Looks.DeskColor != before.Looks.DeskColor) {
        changes << InterChange::DeskColor;
    }
    if (after.Looks.RBright != before.Looks.RBright) {
        changes << InterChange::Brightness;
    }
    if (after.Looks.GStart != before.Looks.GStart || after.Looks.GFin != before.Looks.GFin) {
        changes << InterChange::Gradient;
    }
    if (after.DTDLL != before.DTDLL) {
        changes << InterChange::DesktopLibrary;
    }
    changes << InterChange::MessageColours;
    // A back and a deck changed together give only this step, not Back as well: the list is then
    // MessageColours, Deck.
    if (!sameDeck) {
        changes << InterChange::Deck;
    }
    return changes;
}
