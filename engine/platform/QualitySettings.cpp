/*
 * Holds the vsync count asked for and whether vsync took effect as two separate function-local
 * statics; setting one leaves the other alone, and neither setter calls the display.
 */
#include "engine/platform/QualitySettings.h"

namespace Engine {
namespace {

int& VSyncCount() {
    static int count = 1;
    return count;
}

bool& VSyncInEffect() {
    static bool inEffect = false;
    return inEffect;
}

}  // namespace

int QualitySettings::vSyncCount() {
    return VSyncCount();
}
void QualitySettings::SetVSyncCount(int count) {
    VSyncCount() = count;
}
bool QualitySettings::vSyncInEffect() {
    return VSyncInEffect();
}
void QualitySettings::SetVSyncInEffect(bool inEffect) {
    VSyncInEffect() = inEffect;
}

}  // namespace Engine
