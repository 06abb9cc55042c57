#include "Evaluator.h"

#include <algorithm>
#include <bitset>
#include <functional>

namespace engine {

namespace {

constexpr int HandSize = 5;
using Marks = unsigned; // bit i marks hand position i
constexpr Marks AllMarked = (1U << HandSize) - 1;

// Up to five ranks, in the order they go into a code.
struct RankList {
    std::array<int, HandSize> Ranks{};
    int Size = 0;

    void Add(int rank) {
        if (Size < HandSize) {
            Ranks[Size++] = rank;
        }
    }
};

HandCode BuildCode(HandCategory category, const RankList& ranks) {
    HandCode code(6, 'A');
    code[0] = static_cast<char>(category);
    for (int index = 0; index < ranks.Size; ++index) {
        code[index + 1] = RankLetter(ranks.Ranks[index]);
    }
    return code;
}

bool IsJoker(const HandCard& card) {
    return card.Rank == JokerRank;
}

int JokerCount(const Hand& hand) {
    return static_cast<int>(std::count_if(hand.begin(), hand.end(), IsJoker));
}

struct PairResult {
    HandCategory Category = HandCategory::HighCard;
    HandCode Code;
    Marks Kept = 0;
    int MainRank = 0;
};

// Pairs, threes, fours and fives, the jokers joining the best group.
PairResult AnalysePairs(const Hand& hand) {
    struct RankGroup {
        int Rank = 0, Count = 0;
    };
    std::array<RankGroup, HandSize> groups;
    int groupCount = 0;
    for (const HandCard& card : hand) {
        const auto end = groups.begin() + groupCount;
        const auto group = std::find_if(groups.begin(), end,
                                        [&](const RankGroup& known) { return known.Rank == card.Rank; });
        if (group == end) {
            *group = {card.Rank, 0};
            ++groupCount;
        }
        ++group->Count;
    }
    const int jokers = JokerCount(hand);

    PairResult result;
    if (groupCount == HandSize && jokers == 0) {
        RankList ranks;
        for (const HandCard& card : hand) {
            ranks.Add(card.Rank);
        }
        std::sort(ranks.Ranks.begin(), ranks.Ranks.end(), std::greater<>());
        result.Code = BuildCode(HandCategory::HighCard, ranks);
        result.MainRank = ranks.Ranks[0];
        return result;
    }

    // Between equal counts the higher rank wins; the jokers never form the best group themselves.
    // Five jokers cannot be dealt; they would count as aces.
    RankGroup best{14, 0};
    for (int index = 0; index < groupCount; ++index) {
        const RankGroup& group = groups[index];
        if (group.Rank != JokerRank &&
            (group.Count > best.Count || (group.Count == best.Count && group.Rank > best.Rank))) {
            best = group;
        }
    }
    const int size = best.Count + jokers;

    auto marksOfRank = [&](int rank) {
        Marks marks = 0;
        for (int position = 0; position < HandSize; ++position) {
            if (hand[position].Rank == rank) {
                marks |= 1U << position;
            }
        }
        return marks;
    };
    Marks kept = marksOfRank(best.Rank) | marksOfRank(JokerRank);

    // A second pair makes two pairs, or a full house next to a three; the first one in hand order counts.
    int secondRank = 0;
    if (size <= 3) {
        for (int index = 0; index < groupCount && secondRank == 0; ++index) {
            const RankGroup& group = groups[index];
            if (group.Count > 1 && group.Rank != best.Rank && group.Rank != JokerRank) {
                secondRank = group.Rank;
                kept |= marksOfRank(secondRank);
            }
        }
    }
    const bool hasSecond = secondRank != 0;

    RankList ranks;
    ranks.Add(best.Rank);
    if (hasSecond) {
        ranks.Add(secondRank);
    }
    const int kickersFrom = ranks.Size;
    for (int position = 0; position < HandSize; ++position) {
        if ((kept & (1U << position)) == 0) {
            ranks.Add(hand[position].Rank);
        }
    }
    std::sort(ranks.Ranks.begin() + kickersFrom, ranks.Ranks.begin() + ranks.Size, std::greater<>());

    switch (size) {
    case 2:
        result.Category = hasSecond ? HandCategory::TwoPairs : HandCategory::OnePair;
        break;
    case 3:
        result.Category = hasSecond ? HandCategory::FullHouse : HandCategory::ThreeOfAKind;
        break;
    case 4:
        result.Category = HandCategory::FourOfAKind;
        break;
    default:
        result.Category = HandCategory::FiveOfAKind;
        break;
    }
    result.Code = BuildCode(result.Category, ranks);
    result.Kept = kept;
    result.MainRank = best.Rank;
    return result;
}

enum class FlushDraw { None, FourToAFlush, Flush };

struct FlushResult {
    FlushDraw Kind = FlushDraw::None;
    HandCode Code;
    Marks Kept = 0;
};

// A flush, or four cards to one, the jokers taking the suit of the most cards.
FlushResult AnalyseFlush(const Hand& hand) {
    std::array<int, 5> suitCounts{};
    std::bitset<16> ranks;
    for (const HandCard& card : hand) {
        if (IsJoker(card)) {
            ranks.set(JokerRank);
        } else {
            if (card.Suit >= 1 && card.Suit <= 4) {
                ++suitCounts[card.Suit];
            }
            ranks.set(card.Rank);
        }
    }
    const int jokers = JokerCount(hand);
    // max_element gives the first of equal counts, so ties go to the lower suit number.
    const int leadingSuit =
        static_cast<int>(std::max_element(suitCounts.begin() + 1, suitCounts.end()) - suitCounts.begin());

    FlushResult result;
    const int length = suitCounts[leadingSuit] + jokers;
    if (length == 4) {
        result.Kind = FlushDraw::FourToAFlush;
        for (int position = 0; position < HandSize; ++position) {
            if (hand[position].Suit == leadingSuit || IsJoker(hand[position])) {
                result.Kept |= 1U << position;
            }
        }
    } else if (length == 5) {
        result.Kind = FlushDraw::Flush;
        result.Kept = AllMarked;
        // Each joker becomes the highest rank the flush lacks, from the ace down.
        for (int joker = 0; joker < jokers; ++joker) {
            for (int rank = 14; rank >= 10; --rank) {
                if (!ranks.test(rank)) {
                    ranks.set(rank);
                    break;
                }
            }
        }
        ranks.reset(JokerRank);
        RankList flushRanks;
        for (int rank = 14; rank >= 2; --rank) {
            if (ranks.test(rank)) {
                flushRanks.Add(rank);
            }
        }
        result.Code = BuildCode(HandCategory::Flush, flushRanks);
    }
    return result;
}

// Top rank of a straight over ascending natural ranks when the jokers fill the gaps, else 0.
int StraightTopOver(const RankList& naturals, int jokers) {
    if (naturals.Size == 0) {
        return 0;
    }
    int gaps = 0;
    for (int index = 1; index < naturals.Size && gaps < 3; ++index) {
        const int step = naturals.Ranks[index] - naturals.Ranks[index - 1];
        gaps = step == 0 ? 3 : gaps + step - 1;
    }
    if (gaps > jokers) {
        return 0;
    }
    // Jokers left over after the gaps extend the straight upwards.
    return std::min(naturals.Ranks[naturals.Size - 1] + jokers - gaps, 14);
}

int StraightTop(const Hand& hand) {
    RankList naturals;
    for (const HandCard& card : hand) {
        if (!IsJoker(card)) {
            naturals.Add(card.Rank);
        }
    }
    const int jokers = HandSize - naturals.Size;
    int* begin = naturals.Ranks.data();
    int* end = begin + naturals.Size;
    std::sort(begin, end);
    const int top = StraightTopOver(naturals, jokers);
    if (top > 0 || naturals.Size == 0 || naturals.Ranks[naturals.Size - 1] != 14) {
        return top;
    }
    // The ace may also play low, below the deuce: that straight is always five-high.
    std::replace(begin, end, 14, 1);
    std::sort(begin, end);
    return StraightTopOver(naturals, jokers) > 0 ? 5 : 0;
}

void SetMarks(Hand& hand, Marks marks) {
    for (int position = 0; position < HandSize; ++position) {
        hand[position].Keep = (marks >> position) & 1U;
    }
}

// What ranking finds: the code, the cards of the combination, and for a small pair beside four to a flush
// the other cards the computer may keep instead.
struct Analysis {
    HandCode Code;
    Marks Kept = 0;
    bool MayDrawToFlush = false;
    Marks FlushKept = 0;
};

Analysis Analyse(const Hand& hand) {
    const PairResult pairs = AnalysePairs(hand);
    if (pairs.Category == HandCategory::FiveOfAKind) {
        return {pairs.Code, pairs.Kept};
    }
    const FlushResult flush = AnalyseFlush(hand);
    const int straightTop = StraightTop(hand);

    RankList straightRanks;
    straightRanks.Add(straightTop);
    if (straightTop > 0 && flush.Kind == FlushDraw::Flush) {
        return {BuildCode(HandCategory::StraightFlush, straightRanks), AllMarked};
    }
    if (pairs.Category == HandCategory::FullHouse || pairs.Category == HandCategory::FourOfAKind) {
        return {pairs.Code, pairs.Kept};
    }
    if (flush.Kind == FlushDraw::Flush) {
        return {flush.Code, AllMarked};
    }
    if (straightTop > 0) {
        return {BuildCode(HandCategory::Straight, straightRanks), AllMarked};
    }
    if (pairs.Category == HandCategory::ThreeOfAKind || pairs.Category == HandCategory::TwoPairs) {
        return {pairs.Code, pairs.Kept};
    }
    if (pairs.Category == HandCategory::OnePair) {
        // With a pair of tens or lower and four to a flush, the computer may draw to the flush instead.
        const bool mayDraw = flush.Kind == FlushDraw::FourToAFlush && pairs.MainRank <= 10;
        return {pairs.Code, pairs.Kept, mayDraw, flush.Kept};
    }
    return {pairs.Code, flush.Kind == FlushDraw::FourToAFlush ? flush.Kept : 0};
}

// The computer draws to the flush half of the time; once the exchange is over there is nothing left to
// draw to, and no real is drawn.
void KeepMarks(Hand& hand, const Analysis& analysis, bool exchanged, Random& random) {
    const bool drawToFlush = analysis.MayDrawToFlush && !exchanged && random.NextReal() <= 0.5;
    SetMarks(hand, drawToFlush ? analysis.FlushKept : analysis.Kept);
}

} // namespace

char RankLetter(int rank) {
    return static_cast<char>(rank + 63);
}

HandCategory CategoryOf(const HandCode& code) {
    return code.empty() ? HandCategory::HighCard : static_cast<HandCategory>(code[0]);
}

HandCode RankHand(const Hand& hand) {
    return Analyse(hand).Code;
}

void MarkKeeps(Hand& hand, bool exchanged, Random& random) {
    KeepMarks(hand, Analyse(hand), exchanged, random);
}

HandCode EvaluateHand(Hand& hand, bool exchanged, Random& random) {
    const Analysis analysis = Analyse(hand);
    KeepMarks(hand, analysis, exchanged, random);
    return analysis.Code;
}

int CompareHands(const HandCode& first, const HandCode& second) {
    const int order = first.compare(0, 6, second, 0, 6);
    return (order > 0) - (order < 0);
}

} // namespace engine
