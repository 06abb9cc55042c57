// The layout of the table: the cards' resting places, the texts and the turn and money pictures follow
// every change of the table's size and of the card size. With the cards fitting the table, the rest of
// the table grows with them: the panels, the buttons, the texts' fonts and the pictures of the money panel.
#include "Unit1.h"

#include "Bitmap.h"
#include "Btn3d.h"
#include "Canvas.h"
#include "Card.h"
#include "DeckPictures.h"
#include "Pause.h"
#include "QelPanel.h"
#include "TableLabel.h"
#include "TableLayout.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>

void TForm1::FormResize() {
    // Cards that fit the table, or that are shrunk to fit it, may take another size on a table of another
    // size: the deck in hand makes them, without reading its file again.
    if (deck && ChosenCardScale() != cardScale) {
        SetFacesFrom(*deck);
    }
    GrowTable();
    const GrownTable grown = GrownTableAt(grownScale);
    const int tableWidth = Panel3->width();
    const int tableHeight = Panel3->height();
    playerRowTop = PlayerRowTopFor(tableHeight, cardHeight, grown.RowMargin);
    cardSlots = CardSlotsFor(tableWidth, tableHeight, cardWidth, cardHeight, grown.RowMargin);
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
    Label1->move(cardSlots[0].x(), grown.LabelMargin);
    Label2->move(Label1->x(), tableHeight - Label2->height() - grown.LabelMargin);
    Label10->move(cardSlots[0].x(), (tableHeight - Label10->height()) / 2);
    Image2->move(Image2->x(), (cardHeight - Image2->height()) / 2 + grown.RowMargin);
    Image3->move(Image3->x(), (cardHeight - Image3->height()) / 2 + playerRowTop);
    Image6->move(Image6->x(), (tableHeight - Image6->height()) / 2);
    Image5->move(Image5->x(), Panel2->height() - Image5->height() - grown.PlateMargin);
}

QSize TForm1::TableArea() const {
    return Panel3->size() + QSize(Panel2->width(), Panel1->height());
}

QSize TForm1::MessageLineAt(double scale) const {
    const QFont font =
        FontWithPixelHeight(QStringLiteral("Times New Roman"), GrownTableAt(scale).MessageFontHeight);
    // Every message of the language in use, a showdown's with a bank of four digits.
    QSize line = TableLabel::SizeFor(font, texts.TieText);
    for (int slot = static_cast<int>(Speech::ComputerWinsShowdown); slot <= static_cast<int>(Speech::NewGame);
         ++slot) {
        for (int variant = 0; variant < 5; ++variant) {
            line = line.expandedTo(TableLabel::SizeFor(font, SpeechLine(Speech(slot), variant, 1000, 25)));
        }
    }
    return line;
}

QImage TForm1::MarkerPicture(const QLabel& marker, int side) const {
    const QString path = &marker == Image2 ? QStringLiteral(":/pictures/BrainComputer.png")
                                           : QStringLiteral(":/pictures/BrainPlayer.png");
    if (side == GrownTable().MarkerSide) {
        return LoadPicture(path, devicePixelRatioF());
    }
    // Larger than designed, the marker is drawn smoothly from its sharp copy, which has twice the pixels.
    const int ratio = devicePixelRatioF() > 1 ? 2 : 1;
    return ScaledBitmap(LoadPicture(path, 2), QSize(side, side), ratio);
}

void TForm1::GrowTable() {
    const double scale = std::max(1.0, cardScale);
    if (scale == grownScale) {
        return;
    }
    grownScale = scale;
    const GrownTable grown = GrownTableAt(scale);
    Panel2->setFixedWidth(grown.MoneyPanelWidth);
    Panel1->setFixedHeight(grown.ButtonPanelHeight);
    const QFont buttonFont = FontWithPixelHeight(QStringLiteral("Times New Roman"), grown.ButtonFontHeight);
    const std::array<TBtn3d*, 5> buttons = {Button2, Button5, Button6, Button7, Button4};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setGeometry(grown.Buttons[i]);
        buttons[i]->setFont(buttonFont);
    }
    const QFont statusFont = FontWithPixelHeight(QStringLiteral("Times New Roman"), grown.StatusFontHeight);
    Label1->SetTextFont(statusFont);
    Label2->SetTextFont(statusFont);
    Label10->SetTextFont(FontWithPixelHeight(QStringLiteral("Times New Roman"), grown.MessageFontHeight));
    for (QLabel* marker : {Image2, Image3}) {
        marker->setPixmap(QPixmap::fromImage(MarkerPicture(*marker, grown.MarkerSide)));
        marker->setGeometry((grown.MoneyPanelWidth - grown.MarkerSide) / 2, marker->y(), grown.MarkerSide,
                            grown.MarkerSide);
    }
    // The plates already shown are drawn again at the new size; the others come with their first sums.
    const std::array<std::pair<QLabel*, Plate>, 3> plates = {
        {{Image4, Plate::Computer}, {Image5, Plate::Player}, {Image6, Plate::Bank}}};
    for (const auto& [picture, plate] : plates) {
        if (!picture->pixmap().isNull()) {
            MakeDigit(shownMoney[static_cast<std::size_t>(plate) - 1], plate);
        }
    }
    // The table takes what the panels leave at once, so that the cards are laid out on it now. When the
    // window's resize brought the change, the rest of that layout pass puts the panels back where the old
    // sizes had them: the layout, told again, places them once more when the events come.
    QLayout* area = centralWidget()->layout();
    area->activate();
    area->invalidate();
}
