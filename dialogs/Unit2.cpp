#include "Unit2.h"

#include "Canvas.h"
#include "Place.h"
#include "RadioGroup.h"

#include <QPushButton>
#include <QScreen>

namespace {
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
                                 {QStringLiteral("Yes"), QStringLiteral("No")}, 2)) {
    setObjectName(QStringLiteral("GameDlg"));
    setWindowTitle(QStringLiteral("Game settings"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(FontWithPointSize(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(313, 148);
    setModal(true);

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
    return selection;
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
