// The names a screen reader gives what the table shows: the cards by their names in the language in use,
// the three money plates with their sums, the turn markers, the two hand lines and the raise menu's items.
// The controls answer for themselves; the words of the game come from here.
#include "Unit1.h"

#include "AccessibleControls.h"
#include "Announcer.h"
#include "Card.h"
#include "CardNames.h"
#include "Computer.h"
#include "TableLabel.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

void TForm1::NameForScreenReaders() {
    for (THotCard* card : cards) {
        card->SetSideNames(CardName(card->CardCode(), texts), texts.FaceDownText);
    }
    Label2->SetHeading(texts.HandLineNames[0]);
    Label1->SetHeading(texts.HandLineNames[1]);
    Image3->setAccessibleName(texts.TurnNames[0]);
    Image2->setAccessibleName(texts.TurnNames[1]);
    ShowTurnTips();
    for (const Plate where : {Plate::Computer, Plate::Player, Plate::Bank}) {
        NamePlate(where);
    }
    ShowAccessLetters();
    // The raise menu shows its amounts as "$".."$$$$$"; a screen reader says what they raise.
    MarkAsWindowMenu(PopupMenu2);
    for (QAction* item : PopupMenu2->actions()) {
        SetSpokenName(item, texts.RaiseItemText + QLatin1Char(' ') +
                                QString::number(engine::RaiseAmount(RaiseOf(item))));
    }
}

void TForm1::NamePlate(Plate where) {
    // The plates in MakeDigit's order, each with the entry of its name in PlateNames.
    struct PlateName {
        QLabel* Image;
        std::size_t Name;
    };
    const std::size_t index = static_cast<std::size_t>(where) - 1;
    const PlateName plates[] = {{Image4, 2}, {Image5, 0}, {Image6, 1}};
    const PlateName& plate = plates[index];
    plate.Image->setAccessibleName(texts.PlateNames[plate.Name] + QStringLiteral(": ") +
                                   QString::number(shownMoney[index]));
    plate.Image->setToolTip(plate.Image->accessibleName());
    // The bank tells what a move did (an ante, a bet, a call, the pot taken); it is said when it changes,
    // the two stacks only on demand (S).
    if (where == Plate::Bank && shownMoney[index] != spokenBank) {
        spokenBank = shownMoney[index];
        Announcer1->Say(plate.Image->accessibleName());
    }
}
