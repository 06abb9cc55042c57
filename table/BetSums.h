#pragma once

#include "BetAction.h"
#include "LangTexts.h"
#include "TableState.h"

#include <QString>
#include <cstdint>

/// What a call costs the player now: the raise standing while he is to move with a call offered, else 0.
std::int32_t PlayerCallCost(const TableState& state);
/// An amount with the money word ("15 dollars", "15 $").
QString MoneyText(std::int32_t amount, const LangTexts& texts);
/// What a call of that cost pays ("10 dollars to pay"); empty when it costs nothing.
QString CallCostText(std::int32_t cost, const LangTexts& texts);
/// What a raise pays in all on top of a call of that cost: the raise alone without one, else the sum of
/// both with its parts.
QString RaisePaymentText(std::int32_t callCost, engine::BetAction raise, const LangTexts& texts);
