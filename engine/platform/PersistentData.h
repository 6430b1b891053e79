#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The per-user data folder: the save file and the stored settings live here. By default it is the
// platform's folder named after the game's maker and product (Application::SetIdentity; created on
// first use); the app's --data-dir and every test point it
// elsewhere with SetPath.
class PersistentData {
public:
    // Uses `folder` from now on, creating it when missing. False, with the reason logged, when it cannot
    // be created or is not a folder; the previous folder stays in use.
    static bool SetPath(const std::string& folder);

    // The folder, without a trailing separator. Empty when the default folder could not be created (the
    // error is logged once).
    static std::string Path();

    // `name` inside the folder; empty when there is no folder.
    static std::string FilePath(std::string_view name);
};

}  // namespace Engine
