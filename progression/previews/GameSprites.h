#pragma once

#include <filesystem>

namespace Lumaris::Ironpact {

// The game's sprites, registered before any record or template that names one loads: the vector sprites of
// the sprite folder, then the start-up renders of the character stages and weapons (ModelPreviewList) in
// one atlas.
class GameSprites {
public:
    // Returns the number of sprites registered.
    static int Load(const std::filesystem::path& assetRoot = IRONPACT_SOURCE_ASSETS);
};

}  // namespace Lumaris::Ironpact
