/*
 * Builds a card's full and short name from its code and the language's texts. Both functions sort
 * out code 0 and the jokers first, since only ordinary cards have a rank and suit to look up.
 */
#include "CardNames.h"

namespace {
constexpr int Jack = 11;
// The signs of the suits in the order of their numbers: spades, clubs, diamonds, hearts.
constexpr char16_t SuitSigns[] = {u'♠', u'♣', u'♦', u'♥'};

bool IsOrdinary(engine::CardCode code) {
    return code >= 1 && code <= engine::LastOrdinaryCard;
}

const QString& RankName(engine::CardCode code, const LangTexts& texts) {
    // The names start at rank 2, so a jack, rank 11, is at index 9.
    return texts.RankNames[static_cast<std::size_t>(engine::CardRank(code) - 2)];
}
} // namespace

QString CardName(engine::CardCode code, const LangTexts& texts) {
    if (code == 0) {
        return {};
    }
    if (!IsOrdinary(code)) {
        return texts.JokerName;
    }
    return RankName(code, texts) + QLatin1Char(' ') +
           texts.SuitNames[static_cast<std::size_t>(engine::CardSuit(code) - 1)];
}

QString ShortCardName(engine::CardCode code, const LangTexts& texts) {
    if (code == 0) {
        return {};
    }
    if (!IsOrdinary(code)) {
        return texts.JokerName;
    }
    const int rank = engine::CardRank(code);
    const QString& name = RankName(code, texts);
    // Ranks 2 to 10 are written as numbers, so ten gives two characters; higher ranks take the
    // first letter of their name.
    const QString rankText = rank < Jack ? QString::number(rank) : name.left(1);
    return rankText + QChar(SuitSigns[engine::CardSuit(code) - 1]);
}
