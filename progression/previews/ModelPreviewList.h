#pragma once

#include <filesystem>
#include <vector>

#include "engine/model/ModelPreviewAtlas.h"

namespace Lumaris::Ironpact {

// What the start-up renders for the upgrade pages, read from the record files before the records load (the
// records name these sprites, so the sprites must exist first). Each character stage's `previewSprite`
// shows the model of the stage's graphics template in its idle pose, and the first stage's render, in
// white, is the character's `lockedSprite`. Each weapon's `icon` shows the model of the gun its upgrade's
// first stage holds.
class ModelPreviewList {
public:
    // From the records/ and templates/ folders under `assetRoot`. A stage or weapon whose model cannot be
    // found is left out with an error naming it (its record then fails to load on the missing sprite).
    static std::vector<Engine::ModelPreview> FromRecords(const std::filesystem::path& assetRoot);
};

}  // namespace Lumaris::Ironpact
