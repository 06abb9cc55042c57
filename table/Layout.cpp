// The layout of the table: the cards' resting places, the texts and the turn and money pictures follow
// every change of the table's size and of the card size.
#include "Unit1.h"

#include "Card.h"
#include "DeckPictures.h"
#include "Pause.h"
#include "QelPanel.h"
#include "TableLabel.h"
#include "TableLayout.h"

#include <QFrame>
#include <QLabel>

void TForm1::FormResize() {
    // Cards that fit the table, or that are shrunk to fit it, may take another size on a table of another
    // size: the deck in hand makes them, without reading its file again.
    if (deck && ChosenCardScale() != cardScale) {
        SetFacesFrom(*deck);
    }
    const int tableWidth = Panel3->width();
    const int tableHeight = Panel3->height();
    playerRowTop = PlayerRowTopFor(tableHeight, cardHeight);
    cardSlots = CardSlotsFor(tableWidth, tableHeight, cardWidth, cardHeight);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        THotCard* card = cards[i];
        // Cards parked or gathered off the table wait there for the next deal to slide them in. Gathered
        // ones follow the middle of the table and stay out of sight when the cards grow.
        if (card->x() == ParkedLeft) {
            continue;
        }
        if (IsGathered(card->y(), card->height())) {
            card->setGeometry(QRect(GatheredPlace(tableWidth, cardHeight), QSize(cardWidth, cardHeight)));
        } else {
            card->setGeometry(cardSlots[i].x(), cardSlots[i].y(), cardWidth, cardHeight);
        }
    }
    // A card on its way ends where its animation was told to end, in the old layout: the table is laid
    // out once more when the animation is over.
    if (Pausing()) {
        AfterPauses(this, [this] { FormResize(); });
    }
    Label1->move(cardSlots[0].x(), 10);
    Label2->move(Label1->x(), tableHeight - Label2->height() - 10);
    Label10->move(cardSlots[0].x(), (tableHeight - Label10->height()) / 2);
    Image2->move(Image2->x(), (cardHeight - Image2->height()) / 2 + ComputerRowTop);
    Image3->move(Image3->x(), (cardHeight - Image3->height()) / 2 + playerRowTop);
    Image6->move(Image6->x(), (tableHeight - Image6->height()) / 2);
    Image5->move(Image5->x(), Panel2->height() - Image5->height() - 2);
}
