#include "SeededRandom.h"

namespace engine {

int SeededRandom::NextInt(int range) {
    return range < 1 ? 0 : std::uniform_int_distribution<int>(0, range - 1)(generator);
}

double SeededRandom::NextReal() {
    return std::uniform_real_distribution<double>(0, 1)(generator);
}

} // namespace engine
