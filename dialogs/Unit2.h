#pragma once

#include "GameRules.h"

#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;
class TRadioGroup;

// The rules dialog: start money, the limit of betting circles, jokers and the sort order. One dialog lives
// for the whole run, so that the items chosen stay from one opening to the next; the language switch sets the
// captions of its groups and items by their object names.
class TGameDlg : public QDialog {
    Q_OBJECT
public:
    explicit TGameDlg(QWidget* parent = nullptr);

    /// Chooses the items that show the rules (a value the dialog does not offer leaves its group as it was)
    /// and returns the items then chosen.
    RulesSelection ShowRules(const GameRules& rules);
    /// The items chosen now.
    RulesSelection Selection() const;
    /// Shows the dialog modally, centred on the screen; true when it closes with OK.
    bool Execute();
    /// The line under the circles group, shown while the limit in force is none of its items, and the
    /// group's description for screen readers meanwhile; "%s" in each stands for the limit.
    void SetInForceTexts(const QString& line, const QString& description);

    QPushButton* const OKBtn;
    QPushButton* const CancelBtn;
    TRadioGroup* const RadioGroup1; // circles
    TRadioGroup* const RadioGroup2; // start money
    TRadioGroup* const RadioGroup3; // jokers
    TRadioGroup* const RadioGroup4; // sort
    QLabel* const InForce;          // the limit in force when no circles item shows it

private:
    void ShowInForce();

    std::optional<int> cyclesInForce; // the limit no circles item shows, none when one does
    QString inForceLine = QStringLiteral("In force now: %s");
    QString inForceDescription = QStringLiteral("Limit in force: %s, until an item is chosen");
};
