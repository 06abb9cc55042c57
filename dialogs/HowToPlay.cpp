/*
 * Builds the help page as one column of widgets inside a scroll area, with the OK button under it.
 * The constructor does all the work from the texts and pictures of HowToPlayPage: the numbered
 * steps, the grid of keys, then a coloured frame for each hand through AddHand. The helpers append
 * to the column they are given, so the order of the calls is the order on the page.
 */
#include "HowToPlay.h"

#include "Canvas.h"
#include "Place.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {
constexpr int Margin = 8;
constexpr QSize ButtonSize(75, 23);
constexpr QSize PageSize(470, 560);
constexpr int CardGap = 4;

// The table's captions are Times New Roman, as its hand lines and buttons are.
QFont HeadingFont() {
    QFont font = FontWithPixelHeight(QStringLiteral("Times New Roman"), 19);
    font.setBold(true);
    return font;
}

QLabel* AddText(QWidget* page, QBoxLayout* column, const QString& name, const QString& text) {
    auto* label = MakeNamed<QLabel>(page, name, text);
    label->setWordWrap(true);
    // QLabel guesses the format by default, and a text that looks like HTML would be rendered as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    column->addWidget(label);
    return label;
}

void AddHeading(QWidget* page, QBoxLayout* column, const QString& name, const QString& text) {
    column->addSpacing(Margin);
    AddText(page, column, name, text)->setFont(HeadingFont());
}

// A child widget does not paint its Window colour by itself, so the palette has no effect on the
// ground without autoFillBackground. Labels made inside the widget inherit the palette, which is
// why AddHand sets the colours once, on the frame.
void SetColors(QWidget* widget, TColor ground, TColor text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(ground));
    palette.setColor(QPalette::WindowText, ToQColor(text));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A card picture at the page's height, sharp on a screen of that ratio.
QPixmap CardPixmap(const QImage& card, qreal ratio) {
    if (card.isNull()) {
        // AddHand shows the card's name in place of the null pixmap.
        return {};
    }
    // Scaled to device pixels and then told the ratio, the picture still takes CardHeight units in
    // the layout: at a ratio of 1.5 it is 108 pixels high and occupies 72.
    QPixmap pixmap = QPixmap::fromImage(
        card.scaledToHeight(qRound(THowToPlayDlg::CardHeight * ratio), Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// One hand of the rankings on the table's colour: its title, its cards, its name with its ranks.
void AddHand(QWidget* page, QBoxLayout* column, int number, const HowToPlayHand& hand,
             const HowToPlayPage& texts) {
    auto* frame = MakeNamed<QFrame>(page, QStringLiteral("Hand%1").arg(number));
    SetColors(frame, texts.TableColor, texts.HandColor);
    auto* rows = new QVBoxLayout(frame);
    auto* title = MakeNamed<QLabel>(frame, QStringLiteral("HandTitle%1").arg(number), hand.Title);
    title->setFont(HeadingFont());
    rows->addWidget(title);
    auto* cards = new QHBoxLayout;
    cards->setSpacing(CardGap);
    for (std::size_t i = 0; i < hand.Cards.size(); ++i) {
        auto* card = MakeNamed<QLabel>(frame, QStringLiteral("Hand%1Card%2").arg(number).arg(i + 1));
        card->setPixmap(CardPixmap(hand.Cards[i], page->devicePixelRatioF()));
        // Without the deck's picture the card is written by its name.
        if (hand.Cards[i].isNull()) {
            // Must follow setPixmap, since a QLabel holds either a text or a pixmap and the later
            // call clears the earlier content.
            card->setText(hand.CardNames[i]);
        }
        card->setAccessibleName(hand.CardNames[i]);
        card->setToolTip(hand.CardNames[i]);
        cards->addWidget(card);
    }
    // The stretch takes the spare width, so the cards stay together at the left.
    cards->addStretch(1);
    rows->addLayout(cards);
    auto* description =
        MakeNamed<QLabel>(frame, QStringLiteral("HandDescription%1").arg(number), hand.Description);
    description->setFont(FontWithPixelHeight(QStringLiteral("Times New Roman"), 16));
    rows->addWidget(description);
    column->addWidget(frame);
}
} // namespace

THowToPlayDlg::THowToPlayDlg(QWidget* parent, const HowToPlayPage& page)
    : QDialog(parent), ScrollBox(MakeNamed<QScrollArea>(this, "ScrollBox")),
      OKBtn(MakeNamed<QPushButton>(this, "OKBtn", page.OkCaption)) {
    setObjectName(QStringLiteral("HowToPlayDlg"));
    setWindowTitle(page.Caption);
    setFont(FontWithPointSize(QStringLiteral("MS Sans Serif"), 10));
    setModal(true);

    auto* content = MakeNamed<QWidget>(ScrollBox, "Page");
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(Margin, 0, Margin, Margin);
    AddHeading(content, column, QStringLiteral("DealHeading"), page.DealHeading);
    for (int step = 0; step < page.DealSteps.size(); ++step) {
        AddText(content, column, QStringLiteral("DealStep%1").arg(step + 1),
                QStringLiteral("%1. %2").arg(step + 1).arg(page.DealSteps[step]));
    }

    AddHeading(content, column, QStringLiteral("KeysHeading"), page.KeysHeading);
    auto* keys = new QGridLayout;
    // The column of actions takes the spare width, so the keys' column stays as narrow as its
    // longest label.
    keys->setColumnStretch(1, 1);
    for (int row = 0; row < page.Keys.size(); ++row) {
        const HowToPlayKey& key = page.Keys[row];
        auto* keyLabel = MakeNamed<QLabel>(content, QStringLiteral("Key%1").arg(row + 1), key.Keys);
        // Only the weight changes in this copy of the label's font, so the keys keep the face and
        // size of the rest of the page.
        QFont bold = keyLabel->font();
        bold.setBold(true);
        keyLabel->setFont(bold);
        auto* action = MakeNamed<QLabel>(content, QStringLiteral("KeyAction%1").arg(row + 1), key.Action);
        keys->addWidget(keyLabel, row, 0);
        keys->addWidget(action, row, 1);
    }
    column->addLayout(keys);

    AddHeading(content, column, QStringLiteral("HandsHeading"), page.HandsHeading);
    for (int number = 0; number < page.Hands.size(); ++number) {
        AddHand(content, column, number + 1, page.Hands[number], page);
    }
    // Takes the height left over when the page is shorter than the scroll area, so that the parts
    // do not spread apart.
    column->addStretch(1);

    // The scroll area takes ownership of the page here. The page already has its layout, which
    // setWidget needs to show it at its proper size.
    ScrollBox->setWidget(content);
    // The page follows the width of the viewport, and the word-wrapped labels break their lines to
    // fit it.
    ScrollBox->setWidgetResizable(true);
    ScrollBox->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    OKBtn->setFixedSize(ButtonSize);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(Margin);
    // With the only stretch factor in this layout, the scroll area gets all the height gained when
    // the dialog grows.
    layout->addWidget(ScrollBox, 1);
    layout->addLayout(buttons);
    resize(PageSize);
}
