/*
 * Builds the record dialog and fills it with figures, on the screen and for a screen reader. The
 * constructor lays out the rows and keeps the label pointers in arrays; ShowFigures later writes
 * to them by index, so the order of the rows there and the indices here must agree. ShowFigures
 * also sets the dialog's description from SpokenRecord, which makes one text of the same figures.
 * The dialog stores its texts but not the figures, so each change needs a new call of ShowFigures
 * with the full set.
 */
#include "RecordDialog.h"

#include "Canvas.h"
#include "Host.h"
#include "Place.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
// The classic dialogs' spacing: 8 pixels to the border and between the groups, buttons of 75 x 23; the
// figures get room for six digits, so that the groups keep their width whatever they count.
constexpr int Margin = 8;
constexpr QSize ButtonSize(75, 23);
constexpr int FigureWidth = 48;

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = MakeNamed<QPushButton>(parent, name, caption);
    button->setFixedSize(ButtonSize);
    return button;
}

// The new grid installs itself as the group's layout. The constructor relies on that when it casts
// layout() back to QGridLayout.
QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption) {
    auto* group = MakeNamed<QGroupBox>(parent, name, caption);
    new QGridLayout(group);
    return group;
}

// A row of a grid: the caption on the left, the figure (named after its field) on the right. The caption
// labels its figure, so that a screen reader says them together, and neither is read on its own among the
// dialog's loose texts, which a reader takes in the order of the screen, across the groups.
template <typename Row> Row AddRow(QGridLayout* grid, const QString& caption, const char* figureName) {
    // A fresh QGridLayout already counts one row, so the first caption goes to row 1 and each
    // later call takes the next one. Row 0 stays empty.
    const int line = grid->rowCount();
    auto* captionLabel = new QLabel(caption);
    auto* figure = new QLabel;
    figure->setObjectName(QLatin1String(figureName));
    figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    captionLabel->setBuddy(figure);
    grid->addWidget(captionLabel, line, 0);
    grid->addWidget(figure, line, 1);
    grid->setColumnMinimumWidth(1, FigureWidth);
    // The row type is a template parameter because TRow is private to TRecordDlg: the constructor
    // may name it, a free function may not.
    return Row{captionLabel, figure};
}
} // namespace

// The initialisers read the parameter recordTexts, not the member texts, because the buttons are
// declared before that member and so are made before it is filled. The member keeps a copy for
// ShowFigures and ResetBtnClick, which run after the constructor has returned.
TRecordDlg::TRecordDlg(QWidget* parent, const TRecordTexts& recordTexts)
    : QDialog(parent), ResetBtn(MakeButton(this, "ResetBtn", recordTexts.Reset)),
      OKBtn(MakeButton(this, "OKBtn", QStringLiteral("OK"))), texts(recordTexts),
      GamesBox(MakeGroup(this, "GamesBox", recordTexts.Games)),
      DealsBox(MakeGroup(this, "DealsBox", recordTexts.Deals)),
      ShowdownsBox(MakeGroup(this, "ShowdownsBox", recordTexts.Showdowns)) {
    setObjectName(QStringLiteral("RecordDlg"));
    setWindowTitle(texts.Caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(FontWithPointSize(QStringLiteral("MS Sans Serif"), 8));
    setModal(true);

    auto* gamesGrid = static_cast<QGridLayout*>(GamesBox->layout());
    // A braced list is evaluated from left to right, so the rows appear on the screen in the order
    // of the array.
    games = {AddRow<TRow>(gamesGrid, texts.Played, "GamesPlayed"),
             AddRow<TRow>(gamesGrid, texts.Won, "GamesWon"),
             AddRow<TRow>(gamesGrid, texts.Lost, "GamesLost")};
    auto* showdownsGrid = static_cast<QGridLayout*>(ShowdownsBox->layout());
    showdowns = {AddRow<TRow>(showdownsGrid, texts.Won, "ShowdownsWon"),
                 AddRow<TRow>(showdownsGrid, texts.Lost, "ShowdownsLost"),
                 AddRow<TRow>(showdownsGrid, texts.Tied, "ShowdownsTied")};
    auto* dealsGrid = static_cast<QGridLayout*>(DealsBox->layout());
    deals = {AddRow<TRow>(dealsGrid, texts.Played, "DealsPlayed"),
             AddRow<TRow>(dealsGrid, texts.PlayerFolded, "PlayerFolded"),
             AddRow<TRow>(dealsGrid, texts.ComputerFolded, "ComputerFolded"),
             AddRow<TRow>(dealsGrid, texts.TwoChecks, "TwoChecks")};
    // After four rows rowCount() is 5, so the stretch goes to an empty row below them. It takes up
    // the spare height when the two groups on the left are taller together, and the four rows stay
    // close under the caption.
    dealsGrid->setRowStretch(dealsGrid->rowCount(), 1);

    // This grid has no widget yet, so its labels have no parent until the grid joins the dialog's
    // column below.
    auto* bestGrid = new QGridLayout;
    biggestBank = AddRow<TRow>(bestGrid, texts.BiggestBank, "BiggestBank");
    bestHand = AddRow<TRow>(bestGrid, texts.BestHand, "BestHand");

    // Games stand above showdowns on the left, with deals beside them. SpokenRecord keeps its own
    // order, with deals before showdowns.
    auto* left = new QVBoxLayout;
    left->addWidget(GamesBox);
    left->addWidget(ShowdownsBox);
    auto* groups = new QHBoxLayout;
    groups->addLayout(left);
    groups->addWidget(DealsBox);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ResetBtn);
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(Margin, Margin, Margin, Margin);
    column->setSpacing(Margin);
    column->addLayout(groups);
    column->addLayout(bestGrid);
    column->addLayout(buttons);
    // The dialog takes the size its texts need in the language in use, and keeps it.
    column->setSizeConstraint(QLayout::SetFixedSize);

    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ResetBtn, &QPushButton::clicked, this, &TRecordDlg::ResetBtnClick);
    // This comes last because it writes through the row pointers set above. A new dialog thus
    // shows zeros and the dash until its owner passes real figures.
    ShowFigures({});
}

void TRecordDlg::ShowFigures(const TRecordFigures& figures) {
    const auto show = [](const TRow& row, int value) { row.Figure->setText(QString::number(value)); };
    show(games[0], figures.GamesPlayed);
    show(games[1], figures.GamesWon);
    show(games[2], figures.GamesLost);
    show(deals[0], figures.DealsPlayed);
    show(deals[1], figures.PlayerFolded);
    show(deals[2], figures.ComputerFolded);
    show(deals[3], figures.TwoChecks);
    show(showdowns[0], figures.ShowdownsWon);
    show(showdowns[1], figures.ShowdownsLost);
    show(showdowns[2], figures.ShowdownsTied);
    show(biggestBank, figures.BiggestBank);
    // A dash stands for a hand not shown yet, as it does in a printed table.
    bestHand.Figure->setText(figures.BestHand.isEmpty() ? QStringLiteral("—") : figures.BestHand);
    // The dash would mean little when read aloud, so the label gets a spoken name of its own.
    // BestHand alone decides whether there is a hand: a caller who fills it must fill
    // SpokenBestHand too, or the name is left empty.
    bestHand.Figure->setAccessibleName(figures.BestHand.isEmpty() ? texts.NoBestHand
                                                                  : figures.SpokenBestHand);
    // Set on each call, so that the description agrees with the labels after a reset as well.
    setAccessibleDescription(SpokenRecord(texts, figures));
}

// Needs no dialog, only texts and figures. Rows are joined with commas and groups with full stops:
// with English captions, 12 games of which 7 were won begin the text as "Games: Played 12, Won 7,
// Lost 5. Deals: ".
QString TRecordDlg::SpokenRecord(const TRecordTexts& texts, const TRecordFigures& figures) {
    struct Line {
        // Only a reference: the captions belong to the texts passed in, which outlive the call
        // that reads the lines.
        const QString& Caption;
        int Figure;
    };
    const auto group = [](const QString& caption, std::initializer_list<Line> lines) {
        QStringList said;
        for (const Line& line : lines) {
            said << line.Caption + QLatin1Char(' ') + QString::number(line.Figure);
        }
        return caption + QStringLiteral(": ") + said.join(QStringLiteral(", "));
    };
    const QString bestHand = figures.BestHand.isEmpty() ? texts.NoBestHand : figures.SpokenBestHand;
    return QStringList{group(texts.Games, {{texts.Played, figures.GamesPlayed},
                                           {texts.Won, figures.GamesWon},
                                           {texts.Lost, figures.GamesLost}}),
                       group(texts.Deals, {{texts.Played, figures.DealsPlayed},
                                           {texts.PlayerFolded, figures.PlayerFolded},
                                           {texts.ComputerFolded, figures.ComputerFolded},
                                           {texts.TwoChecks, figures.TwoChecks}}),
                       group(texts.Showdowns, {{texts.Won, figures.ShowdownsWon},
                                               {texts.Lost, figures.ShowdownsLost},
                                               {texts.Tied, figures.ShowdownsTied}}),
                       texts.BiggestBank + QStringLiteral(": ") + QString::number(figures.BiggestBank),
                       texts.BestHand + QStringLiteral(": ") + bestHand}
        .join(QStringLiteral(". "));
}

// Clears nothing itself. The labels keep the old figures until whoever receives the signal calls
// ShowFigures; after a No nothing changes.
void TRecordDlg::ResetBtnClick() {
    if (CurrentHost().Confirm(texts.ResetQuestion)) {
        emit ResetConfirmed();
    }
}
