/*
 * Translates between rule values and the item numbers of the dialog's groups, in both directions.
 * SelectionForRules gives the items to show for the rules in force; CompareRules takes those shown
 * items back with the player's and works out the new rules and whether a new game must start. Both
 * use the same two arrays, so an item number is an index into them.
 */
#include "GameRules.h"

#include <algorithm>
#include <array>

namespace {
// The values behind the items of the circles and start-money groups, in item order.
constexpr std::array<int, 3> CircleLimits = {3, 5, 99};
constexpr std::array<int, 4> StartMoney = {100, 200, 500, 1000};

template <std::size_t Count> int ItemOfValue(const std::array<int, Count>& values, int value, int shownItem) {
    const auto found = std::find(values.begin(), values.end(), value);
    return found == values.end() ? shownItem : static_cast<int>(found - values.begin());
}

template <std::size_t Count>
int ValueOfItem(const std::array<int, Count>& values, int item, int currentValue) {
    return item >= 0 && item < static_cast<int>(Count) ? values[static_cast<std::size_t>(item)]
                                                       : currentValue;
}

constexpr int YesItem = 0;
constexpr int NoItem = 1;
} // namespace

RulesSelection SelectionForRules(const GameRules& rules, const RulesSelection& shown) {
    RulesSelection selection;
    selection.Money = ItemOfValue(StartMoney, rules.MaxMoney, shown.Money);
    selection.Circles = ItemOfValue(CircleLimits, rules.Cycles, shown.Circles);
    selection.Jokers = rules.Jokers ? YesItem : NoItem;
    selection.Sort = rules.Sort ? YesItem : NoItem;
    return selection;
}

RulesChange CompareRules(const RulesSelection& shown, const RulesSelection& chosen, const GameRules& current,
                         bool noDealYet) {
    RulesChange change;
    change.Chosen = current;
    change.Chosen.Sort = chosen.Sort == YesItem;
    // Items are compared, not values, so a rule the dialog does not offer survives: with Cycles 2
    // and no circles item (-1) on both sides, 2 stays in force. A change of the sort order alone
    // also leaves here, without a restart.
    if (chosen.Jokers == shown.Jokers && chosen.Circles == shown.Circles && chosen.Money == shown.Money) {
        return change;
    }
    change.Chosen.Jokers = chosen.Jokers == YesItem;
    change.Chosen.Cycles = ValueOfItem(CircleLimits, chosen.Circles, current.Cycles);
    change.Chosen.MaxMoney = ValueOfItem(StartMoney, chosen.Money, current.MaxMoney);
    change.Restart = true;
    change.Confirm = !noDealYet;
    return change;
}
