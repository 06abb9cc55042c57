#pragma once

#include <bitset>
#include <cstdint>

namespace engine {

// Sixteen flags stored with the settings as one integer; the game itself reads none of them.
using RuleSet = std::bitset<16>;

/// The set of the bits 0..15 of the stored value; higher bits are dropped.
RuleSet RulesToSet(std::int32_t value);
/// The stored value of the set: the sum of 2^i over its elements, 0..65535.
std::int32_t SetToRules(const RuleSet& set);

} // namespace engine
