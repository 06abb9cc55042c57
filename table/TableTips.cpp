// The tooltips that tell a player more than the captions do: what a call and each raise pay now, the
// hands on the hand lines with their ranks, and what the turn markers are. The captions keep their
// short words; the tooltips follow the bet and the language.
#include "Unit1.h"

#include "BetSums.h"
#include "Btn3d.h"
#include "HandDescription.h"
#include "TableLabel.h"

#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QToolTip>

namespace {
QString Lines(const QString& first, const QString& second) {
    return first.isEmpty() ? second : first + QLatin1Char('\n') + second;
}
} // namespace

void TForm1::ShowBetSums() {
    const std::int32_t cost = PlayerCallCost(state);
    const QString costText = CallCostText(cost, texts);
    Button6->setToolTip(Lines(costText, texts.CheckKeys));
    // Without a sum the button answers with its caption, as every button does.
    Button6->setAccessibleName(costText.isEmpty() ? QString()
                                                  : texts.CallCaption + QStringLiteral(", ") + costText);
    const bool playerToMove = state.Expects(engine::Side::Player);
    for (QAction* item : PopupMenu2->actions()) {
        const engine::BetAction raise = RaiseOf(item);
        const QString keys = texts.KeyWord + QLatin1Char(' ') + QString::number(engine::StepsOf(raise));
        item->setToolTip(playerToMove ? Lines(RaisePaymentText(cost, raise, texts), keys) : keys);
    }
}

void TForm1::DescribeHandLines() {
    const std::pair<TableLabel*, const engine::HandCode*> lines[] = {{Label2, &state.PlayerCode},
                                                                     {Label1, &state.ComputerCode}};
    for (const auto& [label, code] : lines) {
        const QString text = label->Caption().isEmpty() ? QString() : HandDescription(*code, texts);
        label->setToolTip(text);
        label->setAccessibleDescription(text);
    }
}

bool TForm1::ShowHandLineTip(const QHelpEvent& event) {
    // The table's texts let the mouse through to the table, so the table shows their tooltips.
    for (TableLabel* label : {Label1, Label2}) {
        if (!label->Caption().isEmpty() && !label->toolTip().isEmpty() &&
            label->geometry().contains(event.pos())) {
            QToolTip::showText(event.globalPos(), label->toolTip(), label);
            return true;
        }
    }
    return false;
}

void TForm1::ShowTurnTips() {
    Image3->setToolTip(texts.TurnNames[0]);
    Image2->setToolTip(texts.TurnNames[1]);
}
