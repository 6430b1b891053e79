/*
 * Gives up the current enemy source on destruction, but only while this object still holds that
 * place, so a source that has since replaced it stays current.
 */
#include "gameplay/testscene/StandInEnemySource.h"

namespace Lumaris::Ironpact {

void StandInEnemySource::OnDestroy() {
    if (Current() == this) {
        SetCurrent(nullptr);
    }
}

}  // namespace Lumaris::Ironpact
