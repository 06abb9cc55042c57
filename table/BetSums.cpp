/*
 * Turns the standing raise and a chosen raise into sums and the localized phrases that show them,
 * without changing the table's state.
 */
#include "BetSums.h"

std::int32_t PlayerCallCost(const TableState& state) {
    return state.Expects(engine::Side::Player) && state.CallOffer == BetTag::Call ? state.LastRaise : 0;
}

QString MoneyText(std::int32_t amount, const LangTexts& texts) {
    return QString::number(amount) + QLatin1Char(' ') + texts.MoneyUnit;
}

QString CallCostText(std::int32_t cost, const LangTexts& texts) {
    return cost > 0 ? FillIn(texts.CallCostText, MoneyText(cost, texts)) : QString();
}

QString RaisePaymentText(std::int32_t callCost, engine::BetAction raise, const LangTexts& texts) {
    const std::int32_t amount = engine::RaiseAmount(raise);
    if (callCost <= 0) {
        return FillIn(texts.RaisePaysText, MoneyText(amount, texts));
    }
    // The fills go in the order total, call, raise: a call of 10 with a raise of 15 puts in 25,
    // then 10, then 15.
    QString text = FillIn(texts.RaiseWithCallPaysText, MoneyText(callCost + amount, texts));
    text = FillIn(text, QString::number(callCost));
    return FillIn(text, QString::number(amount));
}
