#include "Unit2.h"

#include "Canvas.h"
#include "Place.h"
#include "RadioGroup.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {
constexpr QSize BaseSize(313, 148);
constexpr int ButtonsTop = 116;
// The room the line under the circles group takes: the dialog grows by it and the buttons move down.
constexpr int InForceLineHeight = 15;
const QRect InForcePlace(8, 106, 297, InForceLineHeight);

QString WithLimit(const QString& text, int limit) {
    return QString(text).replace(QStringLiteral("%s"), QString::number(limit));
}

// Tab order is the order of creation: each group's buttons are made right after the group.
TRadioGroup* MakeRadioGroup(QWidget* parent, const char* name, const QRect& geometry, const QString& caption,
                            const QStringList& items, int columns = 1) {
    auto* group = MakePlaced<TRadioGroup>(parent, name, geometry);
    group->setTitle(caption);
    group->SetColumns(columns);
    group->SetItems(items);
    return group;
}
} // namespace

TGameDlg::TGameDlg(QWidget* parent)
    : QDialog(parent),
      OKBtn(MakePlaced<QPushButton>(this, "OKBtn", QRect(51, 116, 75, 23), QStringLiteral("OK"))),
      CancelBtn(
          MakePlaced<QPushButton>(this, "CancelBtn", QRect(187, 116, 75, 23), QStringLiteral("Cancel"))),
      RadioGroup1(MakeRadioGroup(
          this, "RadioGroup1", QRect(8, 8, 97, 97), QStringLiteral("Circles"),
          {QStringLiteral("3 circles"), QStringLiteral("5 circles"), QStringLiteral("WO limits")})),
      RadioGroup2(MakeRadioGroup(this, "RadioGroup2", QRect(108, 8, 97, 97), QStringLiteral("Start money"),
                                 {QStringLiteral("  100 $"), QStringLiteral("  200 $"),
                                  QStringLiteral("  500 $"), QStringLiteral("1000 $")})),
      RadioGroup3(MakeRadioGroup(this, "RadioGroup3", QRect(208, 8, 97, 54), QStringLiteral("Jokers"),
                                 {QStringLiteral("Yes"), QStringLiteral("No")})),
      RadioGroup4(MakeRadioGroup(this, "RadioGroup4", QRect(208, 64, 97, 41), QStringLiteral("Sort"),
                                 {QStringLiteral("Yes"), QStringLiteral("No")}, 2)),
      InForce(MakePlaced<QLabel>(this, "InForce", InForcePlace)) {
    setObjectName(QStringLiteral("GameDlg"));
    setWindowTitle(QStringLiteral("Game settings"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(FontWithPointSize(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(BaseSize);
    setModal(true);
    InForce->hide();

    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

RulesSelection TGameDlg::ShowRules(const GameRules& rules) {
    const RulesSelection selection = SelectionForRules(rules, Selection());
    RadioGroup1->SetItemIndex(selection.Circles);
    RadioGroup2->SetItemIndex(selection.Money);
    RadioGroup3->SetItemIndex(selection.Jokers);
    RadioGroup4->SetItemIndex(selection.Sort);
    // A limit from the settings file that no item offers stays in force until one is chosen: without a
    // word the player would not know why Raise is missing after so few moves.
    cyclesInForce =
        SelectionForRules(rules, {}).Circles < 0 ? std::optional<int>(rules.Cycles) : std::nullopt;
    ShowInForce();
    return selection;
}

void TGameDlg::SetInForceTexts(const QString& line, const QString& description) {
    inForceLine = line;
    inForceDescription = description;
    ShowInForce();
}

void TGameDlg::ShowInForce() {
    const bool shown = cyclesInForce.has_value();
    InForce->setText(shown ? WithLimit(inForceLine, *cyclesInForce) : QString());
    InForce->setVisible(shown);
    // A screen reader says the limit with the group's items too: it reads a group's items, not the group's
    // own description, when the focus comes into it.
    const QString description = shown ? WithLimit(inForceDescription, *cyclesInForce) : QString();
    RadioGroup1->setAccessibleDescription(description);
    for (int item = 0; item < RadioGroup1->ItemCount(); ++item) {
        RadioGroup1->ItemButton(item)->setAccessibleDescription(description);
    }
    const int below = shown ? InForceLineHeight : 0;
    setFixedSize(BaseSize + QSize(0, below));
    for (QPushButton* button : {OKBtn, CancelBtn}) {
        button->move(button->x(), ButtonsTop + below);
    }
}

RulesSelection TGameDlg::Selection() const {
    return {RadioGroup1->ItemIndex(), RadioGroup2->ItemIndex(), RadioGroup3->ItemIndex(),
            RadioGroup4->ItemIndex()};
}

bool TGameDlg::Execute() {
    // The window's frame is known once the window exists, and the frame is what is centred.
    winId();
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    return exec() == QDialog::Accepted;
}
