#pragma once

#include <string>

#include "core/init/InitModule.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/EnumValues.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

enum class AllowedFrameRates { Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120 };
IRONPACT_ENUM(AllowedFrameRates, Rate30, Rate60, Rate90, Rate120)

// Start-up module: the screen's sleep time-out and the target frame rate.
class ScreenSettings : public InitModule {
public:
    bool setFrameRateAutomatically = false;
    AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;
    AllowedFrameRates batterySaveFrameRate = AllowedFrameRates::Rate30;
    int sleepTimeout = -1;  // the screen never dims

    std::string ModuleName() const override { return "Screen Settings"; }
    void CreateComponent() override;

    // The display's refresh rate rounded to whole frames (59.94 Hz gives 60), or the default when the
    // rate is unknown or automatic selection is off.
    int ChooseFrameRate(const Engine::RefreshRate& displayRate) const;
};

IRONPACT_REFLECT(ScreenSettings, setFrameRateAutomatically, defaultFrameRate, batterySaveFrameRate,
                 sleepTimeout)

}  // namespace Lumaris
