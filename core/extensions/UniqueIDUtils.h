#pragma once

#include <string>

namespace Lumaris {

class UniqueIDUtils {
public:
    // A new random identifier in the 36-character form "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
    static std::string GetUniqueID();
};

}  // namespace Lumaris
