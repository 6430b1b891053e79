#include "engine/platform/QualitySettings.h"

namespace Engine {
namespace {

int& VSyncCount() {
    static int count = 1;
    return count;
}

}  // namespace

int QualitySettings::vSyncCount() {
    return VSyncCount();
}
void QualitySettings::SetVSyncCount(int count) {
    VSyncCount() = count;
}

}  // namespace Engine
