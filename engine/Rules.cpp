#include "Rules.h"

namespace engine {

RuleSet RulesToSet(std::int32_t value) {
    return RuleSet(static_cast<std::uint32_t>(value) & 0xFFFFU);
}

std::int32_t SetToRules(const RuleSet& set) {
    return static_cast<std::int32_t>(set.to_ulong());
}

} // namespace engine
