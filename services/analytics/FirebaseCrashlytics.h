#pragma once

#include "engine/scene/Behaviour.h"

namespace Lumaris {

// Starts crash reporting: reports go to "crashes/" in the data folder.
class FirebaseCrashlytics : public Engine::Behaviour {
public:
    static constexpr const char* PRODUCT_NAME = "Ironpact";
    static constexpr const char* REPORT_FOLDER = "crashes";

    void Start() override;
};

}  // namespace Lumaris
