// Feeds arbitrary bytes to the glTF loader: after the library's parsing, the loader's own checks of
// accessors, indices, skins and clips must turn every bad file into a ModelError, never a crash.
#include <cstddef>
#include <cstdint>

#include "engine/animation/AnimationClip.h"
#include "engine/model/GltfLoader.h"
#include "engine/model/Model.h"
#include "engine/model/ModelError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto model = Engine::GltfLoader::LoadMemory(data, size, "fuzz.glb");
        for (const auto& clip : model->clips) {
            for (const Engine::ClipChannel& channel : clip->channels) {
                channel.Sample(0.0f);
                channel.Sample(clip->length * 0.5f);
                channel.Sample(clip->length + 1.0f);
            }
        }
        for (std::size_t node = 0; node < model->nodes.size(); ++node) {
            model->PathOf(static_cast<int>(node));
        }
    } catch (const Engine::ModelError&) {
    }
    return 0;
}
