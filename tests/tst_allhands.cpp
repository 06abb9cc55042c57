// Every five-card hand of the 52 ordinary cards against a plain reference ranking written here,
// apart from the engine: the category letter, the Keep marks and the order of all hands must agree.
#include <QtTest>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "Evaluator.h"
#include "HandText.h"

namespace {

// Keeps the pair in the one case the evaluator asks, and counts what it is asked.
class SteadyRandom final : public engine::Random {
public:
    void Reseed() override { ++Reseeds; }
    int NextInt(int) override {
        ++Integers;
        return 0;
    }
    double NextReal() override {
        ++Reals;
        return 0.99;
    }
    int Reseeds = 0, Integers = 0, Reals = 0;
};

struct Reference {
    int Category = 0;          // 0 high card .. 8 straight flush
    unsigned Key = 0;          // a greater key is a stronger hand; equal keys tie
    unsigned Marks = 0;        // bit i: position i belongs to the combination (or to four cards of one suit)
    bool DrawsToFlush = false; // a pair of tens or lower with four cards of one suit
};

Reference ReferenceRanking(const std::array<int, 5>& codes) {
    std::array<int, 5> ranks{}, suits{};
    std::array<int, 15> rankCounts{};
    std::array<int, 4> suitCounts{};
    for (int position = 0; position < 5; ++position) {
        ranks[position] = (codes[position] - 1) / 4 + 2;
        suits[position] = (codes[position] - 1) % 4;
        ++rankCounts[ranks[position]];
        ++suitCounts[suits[position]];
    }
    // Ranks by how often they occur, then by rank, each once: the tie-break order of every category.
    std::vector<int> order;
    for (int count = 4; count >= 1; --count) {
        for (int rank = 14; rank >= 2; --rank) {
            if (rankCounts[rank] == count) {
                order.push_back(rank);
            }
        }
    }
    const int most = rankCounts[order[0]];
    const int secondMost = order.size() > 1 ? rankCounts[order[1]] : 0;
    const bool flush = *std::max_element(suitCounts.begin(), suitCounts.end()) == 5;
    bool straight = order.size() == 5 && order[0] - order[4] == 4;
    if (order == std::vector<int>{14, 5, 4, 3, 2}) {
        straight = true;
        order = {5};
    } else if (straight) {
        order = {order[0]};
    }

    Reference reference;
    if (straight && flush) {
        reference.Category = 8;
    } else if (most == 4) {
        reference.Category = 7;
    } else if (most == 3 && secondMost == 2) {
        reference.Category = 6;
    } else if (flush) {
        reference.Category = 5;
    } else if (straight) {
        reference.Category = 4;
    } else if (most == 3) {
        reference.Category = 3;
    } else if (most == 2 && secondMost == 2) {
        reference.Category = 2;
    } else if (most == 2) {
        reference.Category = 1;
    }
    reference.Key = static_cast<unsigned>(reference.Category) << 20;
    for (size_t index = 0; index < order.size(); ++index) {
        reference.Key |= static_cast<unsigned>(order[index]) << (16 - 4 * index);
    }

    const int fourSuit =
        static_cast<int>(std::find(suitCounts.begin(), suitCounts.end(), 4) - suitCounts.begin());
    for (int position = 0; position < 5; ++position) {
        const bool marked = reference.Category == 8 || reference.Category == 6 || reference.Category == 5 ||
                            reference.Category == 4 ||
                            (reference.Category != 0 && rankCounts[ranks[position]] >= 2) ||
                            (reference.Category == 0 && suits[position] == fourSuit);
        reference.Marks |= static_cast<unsigned>(marked) << position;
    }
    reference.DrawsToFlush = reference.Category == 1 && fourSuit < 4 && order[0] <= 10;
    return reference;
}

QString MarksOf(unsigned marks) {
    QString text;
    for (int position = 0; position < 5; ++position) {
        text += (marks >> position) & 1U ? QLatin1Char('1') : QLatin1Char('0');
    }
    return text;
}

// Walks the hands one by one, keeping one sample hand of every class of equal reference strength.
class AllHandsCheck {
public:
    // What is wrong with this hand, or an empty text.
    QString CheckHand(const std::array<int, 5>& dealt) {
        engine::Hand hand;
        for (int position = 0; position < 5; ++position) {
            hand[position] = engine::MakeHandCard(static_cast<engine::CardCode>(dealt[position]));
        }
        const engine::HandCode code = engine::EvaluateHand(hand, false, Generator);
        const Reference reference = ReferenceRanking(dealt);
        ExpectedDraws += reference.DrawsToFlush;

        unsigned kept = 0;
        for (int position = 0; position < 5; ++position) {
            kept |= static_cast<unsigned>(hand[position].Keep) << position;
        }
        if (code.size() != 6 || code[0] != 'A' + reference.Category || kept != reference.Marks) {
            return QStringLiteral("%1: code %2 marks %3, expected category %4 marks %5")
                .arg(HandText(hand), QString::fromStdString(code), MarksOf(kept),
                     QChar('A' + reference.Category), MarksOf(reference.Marks));
        }
        const auto [known, added] = classes.try_emplace(reference.Key, HandClass{code, hand});
        if (!added && known->second.Code != code) {
            return QStringLiteral("%1 (%2) and %3 (%4) tie but have different codes")
                .arg(HandText(known->second.Sample), QString::fromStdString(known->second.Code),
                     HandText(hand), QString::fromStdString(code));
        }
        return {};
    }

    // Whether the codes of the classes, taken from the weakest to the strongest, strictly ascend.
    QString CheckOrder() const {
        std::vector<std::pair<unsigned, const HandClass*>> ordered;
        for (const auto& [key, handClass] : classes) {
            ordered.emplace_back(key, &handClass);
        }
        std::sort(ordered.begin(), ordered.end());
        for (size_t index = 1; index < ordered.size(); ++index) {
            const HandClass& weaker = *ordered[index - 1].second;
            const HandClass& stronger = *ordered[index].second;
            if (engine::CompareHands(stronger.Code, weaker.Code) != 1) {
                return QStringLiteral("%1 (%2) should beat %3 (%4)")
                    .arg(HandText(stronger.Sample), QString::fromStdString(stronger.Code),
                         HandText(weaker.Sample), QString::fromStdString(weaker.Code));
            }
        }
        return {};
    }

    SteadyRandom Generator;
    int ExpectedDraws = 0;
    size_t ClassCount() const { return classes.size(); }

private:
    struct HandClass {
        engine::HandCode Code;
        engine::Hand Sample;
    };
    std::unordered_map<unsigned, HandClass> classes;
};

} // namespace

class TestAllHands : public QObject {
    Q_OBJECT
private slots:
    void everyHandAgreesWithTheReference() {
        AllHandsCheck check;
        int hands = 0;
        std::array<int, 5> codes{};
        for (codes[0] = 1; codes[0] <= 48; ++codes[0]) {
            for (codes[1] = codes[0] + 1; codes[1] <= 49; ++codes[1]) {
                for (codes[2] = codes[1] + 1; codes[2] <= 50; ++codes[2]) {
                    for (codes[3] = codes[2] + 1; codes[3] <= 51; ++codes[3]) {
                        for (codes[4] = codes[3] + 1; codes[4] <= 52; ++codes[4]) {
                            // Turn each hand a step further than the one before, so that the cards come
                            // in many orders, not only ascending.
                            std::array<int, 5> dealt = codes;
                            std::rotate(dealt.begin(), dealt.begin() + hands % 5, dealt.end());
                            ++hands;
                            const QString fault = check.CheckHand(dealt);
                            if (!fault.isEmpty()) {
                                QFAIL(qPrintable(fault));
                            }
                        }
                    }
                }
            }
        }
        QCOMPARE(hands, 2598960);
        QCOMPARE(check.ClassCount(), size_t(7462));
        const QString fault = check.CheckOrder();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The evaluator draws one real for each small pair with four to a flush, and nothing else.
        QCOMPARE(check.Generator.Reseeds, 0);
        QCOMPARE(check.Generator.Integers, 0);
        QCOMPARE(check.Generator.Reals, check.ExpectedDraws);
    }
};

QTEST_APPLESS_MAIN(TestAllHands)
#include "tst_allhands.moc"
