// What the table tells a screen reader without being asked: every message of the message line, the cards
// dealt and drawn, the computer's cards once they are turned, each mark of the draw; and on the keys R and
// S the last message again, or the whole state of the deal.
#include "Unit1.h"

#include "Announcer.h"
#include "Btn3d.h"
#include "Card.h"
#include "TableLabel.h"

#include <QLabel>

namespace {
// A row of cards as heard: "Your cards: Ten of spades, ..." (a face-down card by the back's name).
QString RowOfCards(std::span<THotCard* const, 5> cards, const QString& heading) {
    QStringList names;
    for (const THotCard* card : cards) {
        names << card->ShownSideName();
    }
    return heading + QStringLiteral(": ") + names.join(QStringLiteral(", "));
}
} // namespace

void TForm1::CreateAnnouncer() {
    Announcer1 = new Announcer(this);
    Announcer1->setObjectName(QStringLiteral("Announcer1"));
    // Every text the message line shows is said, also one that the next replaces at once.
    connect(Label10, &TableLabel::CaptionShown, this, [this](const QString& text) {
        lastMessage = text;
        Announcer1->Say(text);
    });
}

void TForm1::AnnounceCards(CardRow block) {
    const bool player = block == CardRow::Player;
    QString text = RowOfCards(BlockCards(block), player ? texts.YourCardsText : texts.ComputerCardsText);
    text += QStringLiteral(". ") + (player ? Label2 : Label1)->SpokenText();
    if (!player) {
        text += QStringLiteral(". ") + Label2->SpokenText();
    }
    Announcer1->Say(text);
}

void TForm1::AnnounceMark(const THotCard& card) {
    Announcer1->Say(card.ShownSideName() + QLatin1Char(' ') +
                    (card.Banner().isEmpty() ? texts.KeptText : texts.MarkedText));
}

QString TForm1::StateText() const {
    QStringList parts;
    if (!state.NoDealYet) {
        parts << RowOfCards(BlockCards(CardRow::Player), texts.YourCardsText) << Label2->SpokenText();
        // The computer's cards only once they are turned: their names would give its hand away.
        if (!Label1->Caption().isEmpty()) {
            parts << RowOfCards(BlockCards(CardRow::Computer), texts.ComputerCardsText)
                  << Label1->SpokenText();
        }
    }
    for (const QLabel* plate : {Image5, Image6, Image4}) {
        parts << plate->accessibleName();
    }
    for (const QLabel* turn : {Image3, Image2}) {
        if (turn->isVisibleTo(this)) {
            parts << turn->accessibleName();
        }
    }
    QStringList moves;
    for (const TBtn3d* button : {Button2, Button5, Button6, Button7, Button4}) {
        if (button->isVisibleTo(this)) {
            moves << button->text();
        }
    }
    if (!moves.isEmpty()) {
        parts << texts.YouMayText + QStringLiteral(": ") + moves.join(QStringLiteral(", "));
    }
    return parts.join(QStringLiteral(". "));
}

void TForm1::RepeatLastMessage() {
    Announcer1->Say(lastMessage);
}

void TForm1::TellAll() {
    Announcer1->Say(StateText());
}
