#pragma once

// A random source for tests: plays the integers and reals it is given, in order, hands the shuffles the
// decks it is given, and records every call. A value asked for beyond the script fails the running test at
// once, so a test can never pass on numbers nobody chose.
#include <QStringList>
#include <QtTest>

#include <algorithm>
#include <array>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Random.h"

class ScriptedRandom final : public engine::Random {
public:
    explicit ScriptedRandom(std::deque<int> integers = {}, std::deque<double> reals = {})
        : integers(std::move(integers)), reals(std::move(reals)) {}

    void Reseed() override { calls << QStringLiteral("reseed"); }

    int NextInt(int range) override {
        calls << QStringLiteral("int(%1)").arg(range);
        if (integers.empty()) {
            Fail("NextInt(" + std::to_string(range) + ") asked for an integer that is not scripted");
        }
        const int value = integers.front();
        integers.pop_front();
        if (value < 0 || value >= range) {
            Fail("scripted integer " + std::to_string(value) + " is outside 0.." + std::to_string(range - 1));
        }
        return value;
    }

    double NextReal() override {
        calls << QStringLiteral("real");
        if (reals.empty()) {
            Fail("NextReal() asked for a real that is not scripted");
        }
        const double value = reals.front();
        reals.pop_front();
        return value;
    }

    /// Hands the next shuffle not yet given a deck this one: the codes on top in this order, the other
    /// codes of 1..54 after them in ascending order. The shuffle then draws nothing.
    void StackDeck(const std::vector<int>& top) {
        std::array<std::uint8_t, 54> deck{};
        std::size_t position = 0;
        for (const int code : top) {
            deck[position++] = static_cast<std::uint8_t>(code);
        }
        for (int code = 1; code <= 54; ++code) {
            if (std::find(top.begin(), top.end(), code) == top.end()) {
                deck[position++] = static_cast<std::uint8_t>(code);
            }
        }
        decks.push_back(deck);
    }

    bool StackedDeck(std::array<std::uint8_t, 54>& deck) override {
        if (decks.empty()) {
            return false;
        }
        calls << QStringLiteral("deck");
        deck = decks.front();
        decks.pop_front();
        return true;
    }

    // Every call so far, in order: "reseed", "int(54)", "real", "deck".
    const QStringList& Calls() const { return calls; }
    // Whether every scripted value has been played.
    bool ScriptUsedUp() const { return integers.empty() && reals.empty() && decks.empty(); }

private:
    // Records the failure on the running test function and unwinds out of the code under test,
    // which must not go on with a made-up value.
    [[noreturn]] static void Fail(const std::string& message) {
        QTest::qFail(("ScriptedRandom: " + message).c_str(), __FILE__, __LINE__);
        throw std::logic_error(message);
    }

    std::deque<int> integers;
    std::deque<double> reals;
    std::deque<std::array<std::uint8_t, 54>> decks;
    QStringList calls;
};
