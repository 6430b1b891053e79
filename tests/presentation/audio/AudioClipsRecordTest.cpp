/*
 * Checks the shipped audio clip record against the generated sound files, and the reading of the
 * audio init module from JSON. The record test loads the real record through the asset database,
 * then turns it back into JSON to walk its slots without naming each field. Types must be
 * registered before either kind of data is read, and the sound folder is set before the record is
 * loaded.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/testing/TestWorld.h"
#include "presentation/audio/AudioClips.h"
#include "presentation/audio/AudioInitModule.h"
#include "presentation/audio/AudioTypes.h"

namespace Lumaris {
namespace {

// The game's clip record names a generated sound for every slot, and no two slots share one.
TEST(AudioClipsRecord, EverySlotHasItsOwnGeneratedSound) {
    Engine::TestWorld world;
    RegisterAudioTypes();
    Engine::AudioClipLibrary::SetFolders({std::filesystem::path(IRONPACT_BINARY_DIR) / "assets" / "audio"});
    Engine::AssetDatabase database;
    database.Load({"records/audio"});
    const AudioClips& clips = database.Get<AudioClips>("audio_clips");

    const nlohmann::json slots = nlohmann::json::parse(Engine::ToJson(clips));
    std::set<std::string> names;
    int clipCount = 0;
    for (const auto& [slot, value] : slots.items()) {
        // A slot holds one clip or a list; wrapping the single value lets one loop handle both. An
        // unset single slot becomes a list holding null, which the string check below catches,
        // while an empty list fails the check on the next line.
        const nlohmann::json entries = value.is_array() ? value : nlohmann::json::array({value});
        EXPECT_FALSE(entries.empty()) << slot;
        for (const nlohmann::json& entry : entries) {
            ASSERT_TRUE(entry.is_string()) << slot << " has no sound";
            names.insert(entry.get<std::string>());
            ++clipCount;
        }
    }
    // Adding or removing a slot in the record type means changing this count.
    EXPECT_EQ(slots.size(), 27u);
    // A name used twice enters the set once but is counted twice, so the two numbers would differ.
    EXPECT_EQ(static_cast<int>(names.size()), clipCount);
    for (const auto& clip : clips.characterHit) {
        EXPECT_GT(clip->length(), 0.0f);
    }
    EXPECT_GT(clips.buttonSound->length(), 0.0f);
    EXPECT_EQ(world.Log().Count(Engine::LogType::Error), 0);
}

TEST(AudioClipsRecord, TheInitModuleReadsItsFieldsAndClipReference) {
    Engine::TestWorld world;
    RegisterAudioTypes();
    const auto module = Engine::FromJson<AudioInitModule>(
        R"({"audioSettings":"audio_clips","audioSourcesPoolSize":6,"maxDistance":20,"spread":90})");
    EXPECT_EQ(module.audioSettings.id(), "audio_clips");
    EXPECT_EQ(module.audioSourcesPoolSize, 6);
    EXPECT_EQ(module.maxDistance, 20.0f);
    EXPECT_EQ(module.spread, 90.0f);
    // The JSON gives no curve, so this reads the module's default one.
    EXPECT_EQ(module.rolloffCurve.Evaluate(0.5f), 0.5f);
}

}  // namespace
}  // namespace Lumaris
