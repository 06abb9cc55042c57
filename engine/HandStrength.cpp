/*
 * Builds a table giving any five-card hand its chance at a showdown. The constructor simulates
 * many deals in which a player draws once, ranks and sorts the resulting hands, then walks every
 * combination of the deck and stores one strength per class of equivalent hands. After that a
 * lookup only computes the class index. Filling and lookup share the same index function, so the
 * two agree only while it stays the single definition of a class.
 */
#include "HandStrength.h"

#include <algorithm>

#include "Evaluator.h"
#include "SeededRandom.h"

namespace engine {

namespace {
constexpr int RankKinds = 14; // thirteen ranks and the joker
// 14^5 * 2 = 1,075,648 slots. Ranks are sorted before indexing, so many slots match no hand and
// keep their initial 0.
constexpr std::size_t ClassCount = RankKinds * RankKinds * RankKinds * RankKinds * RankKinds * 2;
// The hands a player ends with: enough of them to tell the strength to a few thousandths, and always the
// same ones.
constexpr int OpponentSamples = 200000;
constexpr unsigned OpponentSeed = 5161;

} // namespace

Hand HandOfCodes(const std::array<CardCode, 5>& cards) {
    Hand hand;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        hand[i] = MakeHandCard(cards[i]);
    }
    return hand;
}

std::vector<CardCode> CardsInPlay(bool jokers) {
    std::vector<CardCode> cards;
    const CardCode last = jokers ? 54 : LastOrdinaryCard;
    for (CardCode code = 1; code <= last; ++code) {
        cards.push_back(code);
    }
    return cards;
}

std::size_t HandStrength::ClassOf(const std::array<CardCode, 5>& cards) {
    std::array<int, 5> ranks{};
    int suit = 0;
    bool oneSuit = true;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Shifted to 0..13 so that each rank is one base-14 digit.
        ranks[i] = CardRank(cards[i]) - 2; // the joker's 15 becomes 13
        // Jokers are skipped here, so they never spoil a single suit, just as they may complete a
        // flush.
        if (cards[i] <= LastOrdinaryCard) {
            const int cardSuit = CardSuit(cards[i]);
            oneSuit = oneSuit && (suit == 0 || suit == cardSuit);
            suit = cardSuit;
        }
    }
    // Insertion sort: five small numbers.
    for (std::size_t i = 1; i < ranks.size(); ++i) {
        for (std::size_t j = i; j > 0 && ranks[j - 1] > ranks[j]; --j) {
            std::swap(ranks[j - 1], ranks[j]);
        }
    }
    std::size_t index = 0;
    for (const int rank : ranks) {
        index = index * RankKinds + static_cast<std::size_t>(rank);
    }
    // Sorted digits 0,1,2,3,4 (deuce to six) give 3182; in one suit the slot is 3182 * 2 + 1 =
    // 6365, otherwise 6364.
    return index * 2 + (oneSuit ? 1 : 0);
}

std::vector<FinalHand> UsualFinalHands(bool jokers, int count, unsigned seed) {
    SeededRandom random(seed);
    std::vector<CardCode> deck = CardsInPlay(jokers);
    std::vector<FinalHand> hands;
    hands.reserve(static_cast<std::size_t>(count));
    for (int sample = 0; sample < count; ++sample) {
        // Ten cards are enough: five dealt and at most five drawn.
        for (std::size_t i = 0; i < 10; ++i) {
            const int rest = static_cast<int>(deck.size() - i);
            // A partial shuffle: position i takes a random card from those not yet placed. The
            // deck is not put back in order between samples, which is harmless because it stays a
            // full set of distinct cards.
            std::swap(deck[i], deck[i + static_cast<std::size_t>(random.NextInt(rest))]);
        }
        Hand hand;
        for (std::size_t i = 0; i < hand.size(); ++i) {
            hand[i] = MakeHandCard(deck[i]);
        }
        // May draw a real from the same generator, so the later deals depend on this call as well
        // as on the seed.
        MarkKeeps(hand, false, random);
        FinalHand final;
        std::size_t next = hand.size();
        for (std::size_t i = 0; i < hand.size(); ++i) {
            // Replacements come from positions 5 to 9, so no card appears twice in a final hand.
            final.Cards[i] = hand[i].Keep != 0 ? hand[i].Code : deck[next++];
        }
        final.Changed = static_cast<int>(next - hand.size());
        hands.push_back(final);
    }
    return hands;
}

HandStrength::HandStrength(bool jokers) : jokers(jokers), strengths(ClassCount, 0.0F) {
    std::vector<HandCode> opponents;
    for (const FinalHand& hand : UsualFinalHands(jokers, OpponentSamples, OpponentSeed)) {
        opponents.push_back(RankHand(HandOfCodes(hand.Cards)));
    }
    // The binary searches below need sorted codes, and character order is also order of strength.
    std::sort(opponents.begin(), opponents.end());
    auto strengthOf = [&](const HandCode& code) {
        const auto low = std::lower_bound(opponents.begin(), opponents.end(), code);
        const auto high = std::upper_bound(low, opponents.end(), code);
        // With 120,000 codes below and 10,000 equal among 200,000, the result is (120,000 + 5,000)
        // / 200,000 = 0.625.
        return static_cast<float>(
            (static_cast<double>(low - opponents.begin()) + static_cast<double>(high - low) / 2) /
            static_cast<double>(opponents.size()));
    };
    // Every hand the cards can deal, each class ranked once.
    const std::vector<CardCode> deck = CardsInPlay(jokers);
    const int size = static_cast<int>(deck.size());
    std::vector<bool> known(ClassCount, false);
    std::array<CardCode, 5> cards{};
    for (int a = 0; a < size; ++a) {
        cards[0] = deck[a];
        for (int b = a + 1; b < size; ++b) {
            cards[1] = deck[b];
            for (int c = b + 1; c < size; ++c) {
                cards[2] = deck[c];
                for (int d = c + 1; d < size; ++d) {
                    cards[3] = deck[d];
                    for (int e = d + 1; e < size; ++e) {
                        cards[4] = deck[e];
                        const std::size_t index = ClassOf(cards);
                        // Ranking and searching are the costly part, so the millions of
                        // combinations pay for them only once per class.
                        if (!known[index]) {
                            known[index] = true;
                            strengths[index] = strengthOf(RankHand(HandOfCodes(cards)));
                        }
                    }
                }
            }
        }
    }
}

double HandStrength::Of(const std::array<CardCode, 5>& cards) const {
    // Card order does not matter. A hand holding a joker reads 0 from a table built without
    // jokers, as its class was never filled.
    return strengths[ClassOf(cards)];
}

} // namespace engine
