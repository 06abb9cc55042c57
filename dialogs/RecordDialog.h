#pragma once

#include <QDialog>
#include <QString>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

// The texts of the record dialog, from the language in use.
struct TRecordTexts {
    QString Caption;
    QString Games, Deals, Showdowns; // the group captions
    QString Played, Won, Lost, Tied;
    QString PlayerFolded, ComputerFolded, TwoChecks;
    QString BiggestBank, BestHand;
    QString NoBestHand;    // a screen reader's word for the dash of a best hand not shown yet
    QString Reset;         // the button that clears the record
    QString ResetQuestion; // asked before it does
};

// What the dialog shows: the counts as numbers, the best hand as a line of text (empty while there is none),
// and the same hand as a screen reader says it, its cards by their names.
struct TRecordFigures {
    int GamesPlayed = 0, GamesWon = 0, GamesLost = 0;
    int DealsPlayed = 0, PlayerFolded = 0, ComputerFolded = 0, TwoChecks = 0;
    int ShowdownsWon = 0, ShowdownsLost = 0, ShowdownsTied = 0;
    int BiggestBank = 0;
    QString BestHand;
    QString SpokenBestHand;
};

// The player's record in a small fixed dialog of the classic kind: games, deals and showdowns in three
// captioned groups of right-aligned numbers, the biggest bank won and the best hand shown below them, and
// the buttons Reset and OK. Reset asks first; on Yes it says so (ResetConfirmed) and the owner, who keeps
// the record, shows the cleared figures. The main window builds one for each showing.
class TRecordDlg : public QDialog {
    Q_OBJECT
public:
    TRecordDlg(QWidget* parent, const TRecordTexts& texts);

    /// Puts the figures in their places. Each figure is a label named after its field ("GamesWon",
    /// "BestHand"), and a screen reader hears it with the caption of its row; the dialog's description is the
    /// whole record as a screen reader reads it when the dialog opens, group by group.
    void ShowFigures(const TRecordFigures& figures);
    /// The record read out: each group's caption and its rows with their figures, the groups in order, then
    /// the biggest bank and the best hand by its cards' names.
    static QString SpokenRecord(const TRecordTexts& texts, const TRecordFigures& figures);

    QPushButton* const ResetBtn;
    QPushButton* const OKBtn;

signals:
    /// The player asked for a clean record and answered Yes.
    void ResetConfirmed();

private:
    // One line of a group: its caption on the left, its figure on the right.
    struct TRow {
        QLabel* Caption = nullptr;
        QLabel* Figure = nullptr;
    };

    void ResetBtnClick();

    TRecordTexts texts;
    QGroupBox* GamesBox;
    QGroupBox* DealsBox;
    QGroupBox* ShowdownsBox;
    std::array<TRow, 3> games;     // played, won, lost
    std::array<TRow, 4> deals;     // played, the player folded, the computer folded, two checks
    std::array<TRow, 3> showdowns; // won, lost, tied
    TRow biggestBank;
    TRow bestHand;
};
