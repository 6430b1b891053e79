#pragma once

#include <string>

namespace Lumaris {

// The settings of one service, started once at start-up by the initializer, in list order.
class InitModule {
public:
    virtual ~InitModule() = default;

    virtual std::string ModuleName() const = 0;
    // Starts the service from these settings.
    virtual void CreateComponent() = 0;
};

}  // namespace Lumaris
