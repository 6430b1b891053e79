/*
 * Keeps the vibration switch and passes requests on to one replaceable wrapper. Init reads the
 * saved switch, starts the wrapper and registers the built-in pattern. The Play overloads for data
 * and patterns forward to those for a duration or an ID, where the switch and the wrapper are
 * checked.
 */
#include "presentation/haptic/Haptic.h"

#include "core/save/SaveController.h"
#include "engine/platform/Debug.h"
#include "presentation/haptic/GamepadHapticWrapper.h"

namespace Lumaris {

// Intensity 0 is not silence on a gamepad: it becomes amplitude 1 of 255.
const HapticData Haptic::HAPTIC_LIGHT{0.05f, 0.0f};
const HapticData Haptic::HAPTIC_MEDIUM{0.08f, 0.4f};
const HapticData Haptic::HAPTIC_HARD{0.12f, 0.6f};
// One event at full intensity, sharpness 0, from 0 s for 0.3 s.
const HapticPattern Haptic::PATTERN_LIGHT{"light", {HapticEvent{1.0f, 0.0f, 0.0f, 0.3f}}};

SimpleBoolCallback Haptic::StateChanged;
bool Haptic::isActive = false;
bool Haptic::isInitialized = false;
bool Haptic::verboseLogging = false;
std::shared_ptr<HapticSave> Haptic::save;

std::unique_ptr<BaseHapticWrapper>& Haptic::WrapperSlot() {
    // Built on the first call, so it doesn't depend on the order in which statics of other source
    // files are set up.
    static std::unique_ptr<BaseHapticWrapper> wrapper = std::make_unique<GamepadHapticWrapper>();
    return wrapper;
}

BaseHapticWrapper* Haptic::Wrapper() {
    return WrapperSlot().get();
}

void Haptic::SetWrapper(std::unique_ptr<BaseHapticWrapper> wrapper) {
    // The old wrapper is destroyed. Run Init afterwards, as it starts the new one and gives it
    // PATTERN_LIGHT.
    WrapperSlot() = std::move(wrapper);
}

void Haptic::Init() {
    save = SaveController::GetSaveObject<HapticSave>("haptic");
    // Without a save object vibration stays off.
    isActive = save && save->IsActive;
    BaseHapticWrapper* wrapper = Wrapper();
    if (!wrapper) {
        Engine::Debug::LogWarning("[Haptic]: Unsupported platform");
        return;
    }
    isInitialized = true;
    wrapper->Init();
    // Must follow the wrapper's Init, which clears the gamepad wrapper's patterns.
    wrapper->RegisterPattern(PATTERN_LIGHT);
}

void Haptic::SetIsActive(bool active) {
    isActive = active;
    if (save) {
        save->IsActive = active;
    }
    SaveController::MarkAsSaveIsRequired();
    if (verboseLogging) {
        Engine::Debug::Log(
            Engine::Format("[Haptic]: Haptic state changed: {0}", active ? "Active" : "Disabled"));
    }
    // Raised last, so a listener that reads IsActive gets the new value.
    StateChanged.Invoke(active);
}

void Haptic::Play(const HapticData& data) {
    Play(data.Duration, data.Intensity);
}

void Haptic::Play(float duration, float intensity) {
    BaseHapticWrapper* wrapper = Wrapper();
    if (!isActive || duration <= 0.0f || !wrapper) {
        return;
    }
    wrapper->Play(duration, intensity);
}

void Haptic::Play(const HapticPattern& pattern) {
    // Just the ID is passed on, so the pattern must have been registered before; its events are
    // not read here.
    Play(pattern.ID);
}

void Haptic::Play(const std::string& patternID) {
    BaseHapticWrapper* wrapper = Wrapper();
    if (!isActive || !wrapper) {
        return;
    }
    wrapper->Play(patternID);
}

void Haptic::RegisterPattern(const HapticPattern& pattern) {
    // Works while vibration is switched off too, so patterns are ready when it is switched on.
    if (BaseHapticWrapper* wrapper = Wrapper()) {
        wrapper->RegisterPattern(pattern);
    }
}

void Haptic::UnloadStatic() {
    // The wrapper stays in its slot.
    isActive = false;
    isInitialized = false;
    verboseLogging = false;
    save.reset();
    StateChanged.Clear();
}

}  // namespace Lumaris
