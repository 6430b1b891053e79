/*
 * Builds small WAV files in memory and checks what the decoder makes of them: samples converted to
 * 16 bits, chunks skipped, and bad files refused with a set message. The byte helpers stack up:
 * raw appends make fields, fields make a format body, and Riff wraps tagged bodies into a whole
 * file. Tests can therefore break one detail at a time while the rest stays well formed. The last
 * test feeds the writer's output to the decoder instead of hand-built bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/WavDecoder.h"
#include "engine/audio/WavWriter.h"

namespace Engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Grows the buffer first, then copies: inserting byte ranges trips a false overflow warning of GCC 12.
void Append(Bytes& out, const void* data, std::size_t size) {
    const std::size_t start = out.size();
    out.resize(start + size);
    std::memcpy(out.data() + start, data, size);
}

// Copies the value in host byte order, which equals the little-endian order of RIFF fields on a
// little-endian machine.
void AppendU16(Bytes& out, std::uint16_t value) {
    Append(out, &value, 2);
}

void AppendU32(Bytes& out, std::uint32_t value) {
    Append(out, &value, 4);
}

// The size field counts the body alone, while the pad byte keeps the next chunk on an even offset:
// a 3-byte body is written as size 3 followed by 4 bytes.
void AppendChunk(Bytes& out, const char* tag, const Bytes& body) {
    Append(out, tag, 4);
    AppendU32(out, static_cast<std::uint32_t>(body.size()));
    Append(out, body.data(), body.size());
    if (body.size() % 2) {
        out.push_back(0);
    }
}

// Yields the 16-byte basic format body. Byte rate and frame size are derived, so 8000 Hz stereo at
// 16 bits gives 32000 and 4. Nothing is validated here, which lets tests ask for 3 channels, 12
// bits or a zero rate.
Bytes FormatChunk(std::uint16_t tag, int channels, int bits, int rate = 8000) {
    Bytes body;
    AppendU16(body, tag);
    AppendU16(body, static_cast<std::uint16_t>(channels));
    AppendU32(body, static_cast<std::uint32_t>(rate));
    AppendU32(body, static_cast<std::uint32_t>(rate * channels * bits / 8));
    AppendU16(body, static_cast<std::uint16_t>(channels * bits / 8));
    AppendU16(body, static_cast<std::uint16_t>(bits));
    return body;
}

// The RIFF size covers "WAVE" and the chunks but not the 8 bytes before them: a lone 16-byte
// format chunk gives 4 + 8 + 16 = 28 in a 36-byte file. Chunks keep the order given, which the
// "data first" case relies on.
Bytes Riff(const std::vector<std::pair<const char*, Bytes>>& chunks) {
    Bytes inner;
    Append(inner, "WAVE", 4);
    for (const auto& [tag, body] : chunks) {
        AppendChunk(inner, tag, body);
    }
    Bytes out;
    Append(out, "RIFF", 4);
    AppendU32(out, static_cast<std::uint32_t>(inner.size()));
    Append(out, inner.data(), inner.size());
    return out;
}

template <typename T>
Bytes Samples(std::initializer_list<T> values) {
    Bytes out;
    for (T value : values) {
        Append(out, &value, sizeof value);
    }
    return out;
}

TEST(WavDecoder, ConvertsEverySampleFormatTo16Bit) {
    struct Case {
        std::string name;
        Bytes format;
        Bytes data;
        std::vector<std::int16_t> expected;
    };
    // The basic 16 bytes plus the 2-byte extension size and its 22 bytes make 40. The sub-format
    // begins with 1, the plain PCM tag, and the resize zero-fills the remainder.
    Bytes extensible = FormatChunk(0xFFFE, 1, 16);
    AppendU16(extensible, 22);  // extension size, valid bits, channel mask, sub-format GUID
    AppendU16(extensible, 16);
    AppendU32(extensible, 4);
    AppendU16(extensible, 1);
    extensible.resize(40, 0);
    // Low byte first: 00 00 40 is 0x400000, and dropping its lowest 8 bits leaves 16384.
    const Bytes bits24 = {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0};  // +0.5 and -0.5
    // 8-bit samples are unsigned around 128, so 255 becomes (255 - 128) * 256 = 32512.
    // Floating-point samples are expected to scale by 32767 and round: 0.5 gives 16383.5, hence
    // 16384, and -1.5 is clamped to -1, hence -32767 and not -32768.
    const std::vector<Case> cases = {
        {"8-bit", FormatChunk(1, 1, 8), Bytes{0, 128, 255}, {-32768, 0, 32512}},
        {"16-bit stereo",
         FormatChunk(1, 2, 16),
         Samples<std::int16_t>({100, -200, 300, -400}),
         {100, -200, 300, -400}},
        {"24-bit", FormatChunk(1, 1, 24), bits24, {16384, -16384}},
        {"32-bit", FormatChunk(1, 1, 32), Samples<std::int32_t>({0x7FFF0000, -0x40000000}), {32767, -16384}},
        {"float", FormatChunk(3, 1, 32), Samples<float>({0.5f, -1.5f}), {16384, -32767}},
        {"double", FormatChunk(3, 1, 64), Samples<double>({-0.25}), {-8192}},
        {"extensible", extensible, Samples<std::int16_t>({7, 8}), {7, 8}},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto pcm = WavDecoder::Decode(Riff({{"fmt ", c.format}, {"data", c.data}}), error);
        ASSERT_TRUE(pcm) << c.name << ": " << error;
        EXPECT_EQ(pcm->samples, c.expected) << c.name;
        EXPECT_EQ(pcm->frequency, 8000) << c.name;
    }
}

// The 3-byte LIST body is followed by a pad byte. A decoder stepping over 3 bytes instead of 4
// would look for the next tag one byte early and miss the format chunk. Two samples in two
// channels make one frame.
TEST(WavDecoder, SkipsUnknownChunksIncludingOddSizedOnes) {
    std::string error;
    const auto pcm = WavDecoder::Decode(Riff({{"LIST", Bytes{1, 2, 3}},
                                              {"fmt ", FormatChunk(1, 2, 16)},
                                              {"data", Samples<std::int16_t>({1, 2})}}),
                                        error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_EQ(pcm->channels, 2);
    EXPECT_EQ(pcm->frames(), 1);
}

TEST(WavDecoder, RejectsBrokenFilesWithAReason) {
    struct Case {
        std::string name;
        Bytes file;
        std::string reason;
    };
    // Cuts the 36-byte file to 30, so the format chunk still declares 16 bytes but only 10 follow
    // its header.
    Bytes truncated = Riff({{"fmt ", FormatChunk(1, 1, 16)}});
    truncated.resize(truncated.size() - 6);
    const std::vector<Case> cases = {
        {"not riff", Bytes{'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "not a RIFF/WAVE file"},
        {"truncated format", truncated, "the format chunk is truncated"},
        {"data first", Riff({{"data", Bytes{0, 0}}, {"fmt ", FormatChunk(1, 1, 16)}}),
         "the data chunk comes before the format chunk"},
        {"no data", Riff({{"fmt ", FormatChunk(1, 1, 16)}}), "the file has no data chunk"},
        {"three channels", Riff({{"fmt ", FormatChunk(1, 3, 16)}, {"data", Bytes(6)}}),
         "only mono and stereo sounds are supported"},
        {"12-bit", Riff({{"fmt ", FormatChunk(1, 1, 12)}, {"data", Bytes(6)}}), "unsupported sample format"},
        {"zero rate", Riff({{"fmt ", FormatChunk(1, 1, 16, 0)}, {"data", Bytes(2)}}), "invalid sample rate"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The message is compared word for word, so rewording one in the decoder means changing
        // the table too. A new string for each case keeps an earlier message from satisfying a
        // later one.
        EXPECT_FALSE(WavDecoder::Decode(c.file, error)) << c.name;
        EXPECT_EQ(error, c.reason) << c.name;
    }
}

TEST(WavDecoder, DataSizeBeyondTheFileUsesTheSamplesPresent) {
    Bytes file = Riff({{"fmt ", FormatChunk(1, 1, 16)}, {"data", Samples<std::int16_t>({5, 6, 7})}});
    const std::uint32_t huge = 0xFFFFFFF0u;
    // The data chunk comes last with 6 sample bytes and no padding, so its 4-byte size field
    // starts 10 bytes before the end. The huge value would wrap if added to a 32-bit offset: 44 +
    // 0xFFFFFFF0 becomes 28, which looks like a position inside the file.
    std::memcpy(file.data() + file.size() - 6 - 4, &huge, 4);
    std::string error;
    const auto pcm = WavDecoder::Decode(file, error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_EQ(pcm->samples, (std::vector<std::int16_t>{5, 6, 7}));
}

TEST(WavWriter, WritesWhatTheDecoderReadsBack) {
    PcmData written;
    written.channels = 2;
    written.frequency = 22050;
    // Both ends of the 16-bit range must survive unchanged. The six samples form three stereo
    // frames.
    written.samples = {0, 32767, -32768, 12345, -1, 1};
    std::string error;
    const auto read = WavDecoder::Decode(WavWriter::Encode(written), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->channels, 2);
    EXPECT_EQ(read->frequency, 22050);
    EXPECT_EQ(read->samples, written.samples);
}

}  // namespace
}  // namespace Engine
