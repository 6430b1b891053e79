/*
 * Writes short tones into two temporary sound folders and checks how AudioClipLibrary finds them
 * by name. The folder list is shared by the whole program, so the fixture puts its own in place
 * and restores the earlier one afterwards. The last test covers clips as JSON fields, where a
 * sound is stored as its name.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioClipJson.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/WavWriter.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "support/AudioSignal.h"

namespace Engine {
namespace {

struct SoundSlots {
    std::shared_ptr<AudioClip> hit;
    std::shared_ptr<AudioClip> miss;
};
IRONPACT_REFLECT(SoundSlots, hit, miss)

class AudioClipLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(generated_);
        std::filesystem::create_directories(committed_);
        // Both folders hold a "hit", told apart only by length: 0.1 seconds here and 0.2 in the
        // second folder. The door exists only in the second one, so finding it proves that the
        // search goes on.
        WavWriter::Write((generated_ / "hit.wav").string(), AudioSignal::Tone(440.0f, 0.1f, 8000));
        WavWriter::Write((committed_ / "hit.wav").string(), AudioSignal::Tone(440.0f, 0.2f, 8000));
        WavWriter::Write((committed_ / "door.wav").string(), AudioSignal::Tone(220.0f, 0.3f, 8000));
        AudioClipLibrary::SetFolders({generated_, committed_});
    }
    void TearDown() override { AudioClipLibrary::SetFolders(previous_); }

    // Initialised when the fixture is constructed, before SetUp replaces the folders.
    std::vector<std::filesystem::path> previous_ = AudioClipLibrary::Folders();
    // Has to stay above the two paths, whose initialisers use it.
    TempFolder root_;
    std::filesystem::path generated_ = root_ / "generated";
    std::filesystem::path committed_ = root_ / "committed";
    TestWorld world;
};

TEST_F(AudioClipLibraryTest, FindsSoundsByNameInFolderOrderAndReadsEachOnce) {
    const auto hit = AudioClipLibrary::Get("hit");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name(), "hit");
    EXPECT_FLOAT_EQ(hit->length(), 0.1f);  // the first folder wins
    // Compares pointers, so a second read of the file would fail here.
    EXPECT_EQ(AudioClipLibrary::Get("hit"), hit);
    ASSERT_TRUE(AudioClipLibrary::Get("door"));
    EXPECT_FLOAT_EQ(AudioClipLibrary::Get("door")->length(), 0.3f);
}

TEST_F(AudioClipLibraryTest, UnknownOrEscapingNamesGiveNoClip) {
    EXPECT_FALSE(AudioClipLibrary::Get("missing"));
    EXPECT_TRUE(world.Log().Contains("[Audio] No sound named 'missing' in the sound folders."));
    // Seen from the first folder this path does lead to the door file, so it is the name that must
    // be refused.
    EXPECT_FALSE(AudioClipLibrary::Exists("../committed/door"));
}

TEST_F(AudioClipLibraryTest, DataNamesSoundsAndAMissingOneIsLoggedWithItsPlace) {
    SoundSlots slots;
    FromJsonStrict(R"({"hit":"hit","miss":"no_such_sound"})", slots, "records/sounds.json");
    ASSERT_TRUE(slots.hit);
    EXPECT_EQ(slots.hit->name(), "hit");
    // A missing sound empties its slot and is logged, but doesn't make the strict read throw.
    EXPECT_FALSE(slots.miss);
    EXPECT_TRUE(world.Log().Contains("records/sounds.json: /miss: no sound named 'no_such_sound'"));
    // Clips are written back by name and an empty slot as null, so the unknown name is not kept.
    EXPECT_EQ(ToJson(slots), R"({"hit":"hit","miss":null})");
}

}  // namespace
}  // namespace Engine
