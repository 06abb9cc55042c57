// The game rules: the rules dialog opened from the menu, the sort order changed at once, the other rules
// with a new game, confirmed first while a game is under way.
#include "Unit1.h"

#include "GameRules.h"
#include "Host.h"
#include "Unit2.h"

void TForm1::N3Click() {
    const auto resumeTurn = HoldComputerTurn();
    TGameDlg* dialog = &GameDialog();
    const GameRules current{settings.MaxMoney, settings.Cycles, settings.Jokers, settings.Sort};
    const RulesSelection shown = dialog->ShowRules(current);
    if (!dialog->Execute()) {
        return;
    }
    const RulesChange change = CompareRules(shown, dialog->Selection(), current, state.NoDealYet);
    settings.Sort = change.Chosen.Sort;
    if (!change.Restart) {
        return;
    }
    if (change.Confirm && !CurrentHost().Confirm(texts.RulesChangeText)) {
        return;
    }
    settings.Jokers = change.Chosen.Jokers;
    settings.Cycles = static_cast<std::uint8_t>(change.Chosen.Cycles);
    settings.MaxMoney = change.Chosen.MaxMoney;
    CardsOut();
    N8Click();
}
