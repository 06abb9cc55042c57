#pragma once

// A random source for tests: plays the integers and reals it is given, in order, and records every
// call. A value asked for beyond the script fails the running test at once, so a test can never pass
// on numbers nobody chose.
#include <QStringList>
#include <QtTest>

#include <deque>
#include <stdexcept>
#include <string>
#include <utility>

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

    // Every call so far, in order: "reseed", "int(54)", "real".
    const QStringList& Calls() const { return calls; }
    // Whether every scripted value has been played.
    bool ScriptUsedUp() const { return integers.empty() && reals.empty(); }

private:
    // Records the failure on the running test function and unwinds out of the code under test,
    // which must not go on with a made-up value.
    [[noreturn]] static void Fail(const std::string& message) {
        QTest::qFail(("ScriptedRandom: " + message).c_str(), __FILE__, __LINE__);
        throw std::logic_error(message);
    }

    std::deque<int> integers;
    std::deque<double> reals;
    QStringList calls;
};
