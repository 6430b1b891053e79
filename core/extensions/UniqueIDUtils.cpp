#include "core/extensions/UniqueIDUtils.h"

#include <random>

namespace Lumaris {

std::string UniqueIDUtils::GetUniqueID() {
    // Its own generator: identifiers must not depend on (or disturb) the game's seeded random source.
    static std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<int> nibble(0, 15);
    static const char* digits = "0123456789abcdef";
    std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : id) {
        if (c == 'x') {
            c = digits[nibble(generator)];
        } else if (c == 'y') {
            c = digits[8 + nibble(generator) % 4];
        }
    }
    return id;
}

}  // namespace Lumaris
