#pragma once

#include "Cards.h"
#include "LangTexts.h"

#include <QString>

/// A card's name in the language of the texts ("Ten of spades", "Десятка пик", the joker's name); empty for
/// no card.
QString CardName(engine::CardCode code, const LangTexts& texts);
/// A card written short, its rank and the sign of its suit: "10♠", "Q♥" (a court card by the first letter
/// of its name: "Д♥" in Russian); the joker by its name; empty for no card.
QString ShortCardName(engine::CardCode code, const LangTexts& texts);
