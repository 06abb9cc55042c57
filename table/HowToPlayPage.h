#pragma once

#include "Cards.h"
#include "HowToPlay.h"
#include "LangTexts.h"

#include <array>

struct Settings;
class DeckPictures;

// The How to play page from the texts of the language in use, the rules in force and the deck in use.
namespace HowToPlayText {
constexpr int MenuItem = 460; // its caption without the dots titles the page
constexpr int DealHeading = 461;
constexpr int FirstDealStep = 462; // the ante, the deal, the bets
constexpr int CirclesInForce = 465;
constexpr int LastCircleMove = 466;
constexpr int FirstRuleStep = 467; // the end of a round .. a side that loses
constexpr int LastRuleStep = 474;
constexpr int JokersPlay = 475;
constexpr int NoJokers = 476;
constexpr int KeysHeading = 477;
constexpr int HandsHeading = 478;
constexpr int FirstKey = 484; // "key|what it does", one key a text
constexpr int LastKey = 495;
} // namespace HowToPlayText

// A hand of the rankings: its category letter "J" .. "A" and its five cards.
struct ExampleHand {
    char Category;
    std::array<engine::CardCode, 5> Cards;
};

/// The rankings' hands, from five of a kind (with a joker, which it needs) down to high card.
const std::array<ExampleHand, 10>& ExampleHands();

/// The page: `text` holds every text of the language by its id (as the language switch read it), `texts`
/// the names of the hands and the cards; the circles and the jokers as the settings have them now; the
/// cards from the deck at the table's scale and the screen's ratio, or without pictures when there is no
/// deck.
HowToPlayPage MakeHowToPlayPage(const std::array<QString, LanguageTextCount + 1>& text,
                                const LangTexts& texts, const Settings& settings, const DeckPictures* deck,
                                double cardScale, qreal devicePixelRatio);
