/*
 * Builds a WAVE file in memory, a 44-byte header followed by little-endian 16-bit samples, which
 * Write then saves in one call. All offsets are known beforehand, so the buffer is sized first and
 * the Put helpers fill it in place.
 */
#include "engine/audio/WavWriter.h"

#include <string_view>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Debug.h"

namespace Engine {
namespace {

// The buffer must already reach past the bytes written, as the helpers do not grow it.
void PutU16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<std::uint8_t>(value & 0xFFu);
    out[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFFu);
}

void PutU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    PutU16(out, at, value & 0xFFFFu);
    PutU16(out, at + 2, value >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < 4; ++i) {
        out[at + i] = static_cast<std::uint8_t>(tag[i]);
    }
}

}  // namespace

std::vector<std::uint8_t> WavWriter::Encode(const PcmData& pcm) {
    // 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header.
    constexpr std::size_t kHeaderSize = 44;
    const auto dataSize = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    const auto channels = static_cast<std::uint32_t>(pcm.channels);
    const auto frequency = static_cast<std::uint32_t>(pcm.frequency);
    // Pre-sized: growing a byte vector one push at a time trips a false positive of GCC 12.
    std::vector<std::uint8_t> out(kHeaderSize + dataSize);
    PutTag(out, 0, "RIFF");
    // The RIFF size leaves out its own tag and size field: two samples make 48 bytes, and the
    // field holds 40.
    PutU32(out, 4, static_cast<std::uint32_t>(out.size() - 8));
    PutTag(out, 8, "WAVE");
    PutTag(out, 12, "fmt ");
    PutU32(out, 16, 16);
    PutU16(out, 20, 1);
    PutU16(out, 22, channels);
    PutU32(out, 24, frequency);
    // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
    PutU32(out, 28, frequency * channels * 2);
    PutU16(out, 32, channels * 2);
    PutU16(out, 34, 16);
    PutTag(out, 36, "data");
    PutU32(out, 40, dataSize);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        PutU16(out, kHeaderSize + i * 2, static_cast<std::uint16_t>(pcm.samples[i]));
    }
    return out;
}

bool WavWriter::Write(const std::string& path, const PcmData& pcm) {
    const std::vector<std::uint8_t> bytes = Encode(pcm);
    std::string error;
    // The view borrows from bytes, which must live until the write returns.
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!AtomicFile::Write(path, content, error)) {
        Debug::LogError(Format("[Audio] Cannot write '{0}': {1}", path, error));
        return false;
    }
    return true;
}

}  // namespace Engine
