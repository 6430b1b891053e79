/*
 * Loads the drawn sprites, then builds the atlas of model previews from the game's records, and
 * adds up both counts.
 */
#include "progression/previews/GameSprites.h"

#include "engine/render/SpriteAtlas.h"
#include "progression/previews/ModelPreviewList.h"

namespace Lumaris::Ironpact {

int GameSprites::Load(const std::filesystem::path& assetRoot) {
    const int drawn = Engine::SpriteAtlas::LoadDefault();
    const std::vector<Engine::ModelPreview> previews = ModelPreviewList::FromRecords(assetRoot);
    Engine::ModelPreviewAtlas::Build(previews);
    int rendered = 0;
    for (const Engine::ModelPreview& preview : previews) {
        // A preview with a silhouette name yields two sprites: three previews, one of them with a
        // silhouette, count as four.
        rendered += preview.silhouetteName.empty() ? 1 : 2;
    }
    return drawn + rendered;
}

}  // namespace Lumaris::Ironpact
