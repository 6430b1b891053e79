/*
 * Draws from a pair, with the integer form passing both values straight to the engine's range.
 */
#include "core/utils/DuoTypesExtensions.h"

#include "engine/math/Random.h"

namespace Lumaris {

int DuoTypesExtensions::Range(const DuoInt& pair) {
    return Engine::Random::Range(pair.firstValue, pair.secondValue);
}

float DuoTypesExtensions::Range(const DuoFloat& pair) {
    return pair.Random();
}

}  // namespace Lumaris
