#include "BestDraw.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {
constexpr int HandSize = 5;
constexpr int CachedUpTo = 3; // cards kept: the sums for more are cheap to make when asked

double Choose(int n, int k) {
    double result = 1;
    for (int i = 0; i < k; ++i) {
        result = result * (n - i) / (i + 1);
    }
    return result;
}
} // namespace

std::uint32_t BestDraw::KeyOf(const CardCode* cards, int count) {
    // Ranks with suits named in order of first appearance, rank by rank: two sets with one key differ
    // only by a change of suits (some that do share no key, which costs a duplicate sum, never a wrong
    // one). Both jokers are one kind of card.
    std::array<std::pair<int, int>, CachedUpTo> sorted{};
    for (int i = 0; i < count; ++i) {
        sorted[i] = {CardRank(cards[i]), CardSuit(cards[i])};
    }
    for (int i = 1; i < count; ++i) {
        for (int j = i; j > 0 && sorted[j] < sorted[j - 1]; --j) {
            std::swap(sorted[j], sorted[j - 1]);
        }
    }
    std::array<int, 6> suitName{};
    int named = 0;
    std::uint32_t key = static_cast<std::uint32_t>(count);
    for (int i = 0; i < count; ++i) {
        const auto [rank, suit] = sorted[i];
        int name = 0;
        if (suit != JokerSuit) {
            if (suitName[suit] == 0) {
                suitName[suit] = ++named;
            }
            name = suitName[suit];
        }
        key = key * 80 + static_cast<std::uint32_t>(rank * 5 + name);
    }
    return key;
}

double BestDraw::DirectSum(const CardCode* cards, int count) const {
    std::array<CardCode, HandSize> hand{};
    std::copy(cards, cards + count, hand.begin());
    const int size = static_cast<int>(deck.size());
    auto held = [&](CardCode code) { return std::find(cards, cards + count, code) != cards + count; };
    // The draws in increasing deck order, so that each set of cards comes once.
    auto sumFrom = [&](auto& self, int filled, int from) -> double {
        if (filled == HandSize) {
            return strength.Of(hand);
        }
        double sum = 0;
        for (int next = from; next < size; ++next) {
            if (!held(deck[next])) {
                hand[filled] = deck[next];
                sum += self(self, filled + 1, next + 1);
            }
        }
        return sum;
    };
    return sumFrom(sumFrom, count, 0);
}

BestDraw::BestDraw(const HandStrength& strength) : strength(strength), deck(CardsInPlay(strength.Jokers())) {
    const int size = static_cast<int>(deck.size());
    std::array<CardCode, CachedUpTo> cards{};
    auto note = [&](int count) {
        const std::uint32_t key = KeyOf(cards.data(), count);
        if (!sums.contains(key)) {
            sums.emplace(key, DirectSum(cards.data(), count));
        }
    };
    note(0);
    for (int a = 0; a < size; ++a) {
        cards[0] = deck[a];
        note(1);
        for (int b = a + 1; b < size; ++b) {
            cards[1] = deck[b];
            note(2);
            for (int c = b + 1; c < size; ++c) {
                cards[2] = deck[c];
                note(3);
            }
        }
    }
}

double BestDraw::SumOver(const CardCode* cards, int count) const {
    if (count <= CachedUpTo) {
        return sums.at(KeyOf(cards, count));
    }
    return DirectSum(cards, count);
}

double BestDraw::KeepValue(const std::array<CardCode, 5>& hand, unsigned keepMask) const {
    std::array<CardCode, HandSize> kept{};
    std::array<CardCode, HandSize> thrown{};
    int keptCount = 0;
    int thrownCount = 0;
    for (int i = 0; i < HandSize; ++i) {
        if ((keepMask >> i) & 1U) {
            kept[keptCount++] = hand[i];
        } else {
            thrown[thrownCount++] = hand[i];
        }
    }
    // The draws that hold none of the thrown cards: every draw, less those holding each thrown card,
    // plus those holding each two, and so on.
    double sum = 0;
    for (unsigned subset = 0; subset < (1U << thrownCount); ++subset) {
        std::array<CardCode, HandSize> cards = kept;
        int count = keptCount;
        for (int i = 0; i < thrownCount; ++i) {
            if ((subset >> i) & 1U) {
                cards[count++] = thrown[i];
            }
        }
        const double part = SumOver(cards.data(), count);
        sum += std::popcount(subset) % 2 == 0 ? part : -part;
    }
    const int unseen = static_cast<int>(deck.size()) - HandSize;
    return sum / Choose(unseen, thrownCount);
}

DrawChoice BestDraw::Best(const std::array<CardCode, 5>& hand) const {
    DrawChoice best{0, -1};
    for (unsigned mask = 0; mask < (1U << HandSize); ++mask) {
        const double value = KeepValue(hand, mask);
        if (value > best.Value + 1e-12) {
            best = {mask, value};
        }
    }
    return best;
}

} // namespace engine
