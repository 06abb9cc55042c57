#pragma once

#include "Color.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class QPushButton;
class QScrollArea;

// One hand of the page's rankings: its category, its name with its ranks, and its five cards with the
// names a screen reader gives them.
struct HowToPlayHand {
    QString Title;
    QString Description;
    std::array<QImage, 5> Cards;
    std::array<QString, 5> CardNames;
};

// A key of the table and what it does.
struct HowToPlayKey {
    QString Keys;
    QString Action;
};

// What the page says, in the language in use, with the rules in force and the deck in use.
struct HowToPlayPage {
    QString Caption;
    QString DealHeading;
    QStringList DealSteps; // in the order a deal goes
    QString KeysHeading;
    QList<HowToPlayKey> Keys;
    QString HandsHeading;
    QList<HowToPlayHand> Hands; // from the highest down
    QString OkCaption = QStringLiteral("OK");
    // The rankings lie on the table's own colour, their titles in the colour of its hand lines.
    TColor TableColor = clGreen;
    TColor HandColor = clYellow;
};

// How to play, on one scrolling page: the road of a deal as this table plays it, the keys, and the hand
// rankings, each hand with five cards of the deck in use. The parts follow one another in the order a
// screen reader reads them: each heading, then its steps, keys or hands; a card picture is read by the
// card's name. The main window builds one for each showing.
class THowToPlayDlg : public QDialog {
    Q_OBJECT
public:
    /// The height of the cards on the page, whatever the deck's size.
    static constexpr int CardHeight = 72;

    THowToPlayDlg(QWidget* parent, const HowToPlayPage& page);

    QScrollArea* const ScrollBox;
    QPushButton* const OKBtn;
};
