/*
 * Loads clips from files and from memory and checks the decoded sound by measuring its pitch,
 * level and length. Failures must give a null clip and a log entry that names the source, so these
 * tests need a TestWorld to read the log from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavWriter.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "support/AudioSignal.h"

namespace Engine {
namespace {

const std::string kOggTone = std::string(IRONPACT_TEST_DATA) + "/audio/tone_440.ogg";

TEST(AudioClip, DecodesOggVorbis) {
    const auto clip = AudioClip::Load(kOggTone);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_NEAR(clip->length(), 0.5f, 0.01f);

    std::vector<float> stereo;
    // The measuring helpers read left and right samples in turn, so each mono sample is followed
    // by a silent right one. Dividing by 32768 brings 16-bit values into the range from -1 to just
    // under 1.
    for (std::int16_t sample : clip->pcm().samples) {
        stereo.push_back(sample / 32768.0f);
        stereo.push_back(0.0f);
    }
    EXPECT_NEAR(AudioSignal::Frequency(stereo, clip->frequency()), 440.0, 2.0);
    // A sine with a peak of 0.5 has an RMS of 0.5 / sqrt(2), about 0.354.
    EXPECT_NEAR(AudioSignal::Rms(stereo, 0), 0.5 / std::sqrt(2.0), 0.02);
}

TEST(AudioClip, LoadsWavFilesWithTheirLength) {
    const TempFolder folder;
    const std::filesystem::path path = folder / "clip.wav";
    ASSERT_TRUE(WavWriter::Write(path.string(), AudioSignal::Tone(440.0f, 0.25f, 8000)));
    const auto clip = AudioClip::Load(path.string());
    ASSERT_TRUE(clip);
    // 0.25 seconds at 8000 per second makes 2000.
    EXPECT_EQ(clip->samples(), 2000);
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
}

TEST(AudioClip, UnreadableFilesGiveNullAndAnErrorNamingThem) {
    TestWorld world;
    EXPECT_FALSE(AudioClip::Load("/no/such/sound.wav"));
    EXPECT_TRUE(
        world.Log().Contains("Cannot load audio clip '/no/such/sound.wav': the file cannot be opened"));

    std::ifstream source(kOggTone, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> damaged((std::istreambuf_iterator<char>(source)),
                                      std::istreambuf_iterator<char>());
    // The first 200 bytes still start like an Ogg file, so this tests a stream that breaks off and
    // not an unknown format.
    damaged.resize(200);
    EXPECT_FALSE(AudioClip::FromBytes("damaged.ogg", damaged));
    EXPECT_TRUE(world.Log().Contains("Cannot load audio clip 'damaged.ogg'"));

    const std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    EXPECT_FALSE(AudioClip::FromBytes("notes.txt", text));
    EXPECT_TRUE(world.Log().Contains("neither a WAV nor an Ogg Vorbis file"));
}

}  // namespace
}  // namespace Engine
