/*
 * Turns RIFF/WAVE bytes into 16-bit samples. Decode walks the chunks, lets ReadFormat fill and
 * check a Format, and hands the first data chunk to ConvertData. ReadFormat accepts only layouts
 * that ConvertSample can read, so the conversion itself needs no error path. Chunks of other kinds
 * are skipped.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint16_t ReadU16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

std::uint32_t ReadU32(const std::uint8_t* at) {
    // The casts come before the shifts, because a byte promoted to int could overflow when shifted
    // by 24.
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

// What the format chunk says about the samples. Once ReadFormat succeeds, the tag is PCM or float,
// with the extensible tag already resolved.
struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int frequency = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
};

std::int16_t FromFloat(double value) {
    const double clamped = std::clamp(value, -1.0, 1.0);
    // Scaling by 32767 keeps both ends in range: 1.0 becomes 32767 and -1.0 becomes -32767.
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0));
}

std::int16_t ConvertSample(const std::uint8_t* at, const Format& format) {
    if (format.tag == kFormatFloat) {
        if (format.bitsPerSample == 32) {
            float value;
            // Chunk data may be unaligned, so the bytes are copied rather than read through a cast
            // pointer.
            std::memcpy(&value, at, sizeof value);
            return FromFloat(value);
        }
        double value;
        std::memcpy(&value, at, sizeof value);
        return FromFloat(value);
    }
    switch (format.bitsPerSample) {
        case 8:
            // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512.
            return static_cast<std::int16_t>((at[0] - 128) * 256);
        case 16:
            return static_cast<std::int16_t>(ReadU16(at));
        case 24:
            // Wider integers keep their top two bytes, which come last in little-endian order; the
            // lower bits are cut off, not rounded.
            return static_cast<std::int16_t>(ReadU16(at + 1));
        default:
            return static_cast<std::int16_t>(ReadU16(at + 2));
    }
}

bool ReadFormat(const std::uint8_t* chunk, std::uint32_t size, Format& format, std::string& error) {
    if (size < 16) {
        error = "the format chunk is too short";
        return false;
    }
    format.tag = ReadU16(chunk);
    format.channels = ReadU16(chunk + 2);
    format.frequency = static_cast<int>(ReadU32(chunk + 4));
    format.blockAlign = ReadU16(chunk + 12);
    format.bitsPerSample = ReadU16(chunk + 14);
    if (format.tag == kFormatExtensible) {
        // The sub-format GUID starts at byte 24 and takes 16 bytes, hence 40.
        if (size < 40) {
            error = "the extensible format chunk is too short";
            return false;
        }
        format.tag = ReadU16(chunk + 24);  // first two bytes of the sub-format GUID
    }
    const bool integer =
        format.tag == kFormatPcm && (format.bitsPerSample == 8 || format.bitsPerSample == 16 ||
                                     format.bitsPerSample == 24 || format.bitsPerSample == 32);
    const bool floating =
        format.tag == kFormatFloat && (format.bitsPerSample == 32 || format.bitsPerSample == 64);
    if (!integer && !floating) {
        error = "unsupported sample format";
        return false;
    }
    if (format.channels != 1 && format.channels != 2) {
        error = "only mono and stereo sounds are supported";
        return false;
    }
    // A rate too large for int turns negative in the cast and is refused here as well.
    if (format.frequency <= 0 || format.frequency > 384000) {
        error = "invalid sample rate";
        return false;
    }
    // A 24-bit stereo block must have 2 * 24 / 8 = 6 bytes. This also rules out 0, by which
    // ConvertData would divide.
    if (format.blockAlign != format.channels * format.bitsPerSample / 8) {
        error = "the block size does not match the sample format";
        return false;
    }
    return true;
}

PcmData ConvertData(const std::uint8_t* data, std::uint32_t size, const Format& format) {
    PcmData pcm;
    pcm.channels = format.channels;
    pcm.frequency = format.frequency;
    // A partial last frame is dropped: 10 bytes at 4 bytes a frame give 2 frames.
    const std::size_t frames = size / static_cast<std::uint32_t>(format.blockAlign);
    const int bytesPerSample = format.bitsPerSample / 8;
    pcm.samples.resize(frames * static_cast<std::size_t>(format.channels));
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        pcm.samples[i] = ConvertSample(data + i * static_cast<std::size_t>(bytesPerSample), format);
    }
    return pcm;
}

}  // namespace

bool WavDecoder::LooksLikeWav(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

std::optional<PcmData> WavDecoder::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    if (!LooksLikeWav(bytes)) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    Format format;
    bool haveFormat = false;
    std::size_t offset = 12;
    // A chunk header takes 8 bytes; with fewer left the walk ends, which keeps the subtraction
    // below from wrapping.
    while (offset + 8 <= bytes.size()) {
        const std::uint8_t* header = bytes.data() + offset;
        const std::uint32_t size = ReadU32(header + 4);
        const std::size_t available = bytes.size() - offset - 8;
        const std::uint8_t* body = header + 8;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            if (size > available) {
                error = "the format chunk is truncated";
                return std::nullopt;
            }
            if (!ReadFormat(body, size, format, error)) {
                return std::nullopt;
            }
            haveFormat = true;
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (!haveFormat) {
                error = "the data chunk comes before the format chunk";
                return std::nullopt;
            }
            // A writer that streamed the file may leave the size too large; use what is there.
            const auto usable = static_cast<std::uint32_t>(std::min<std::size_t>(size, available));
            // The first data chunk ends the search. An empty one gives a sound without samples,
            // not an error.
            return ConvertData(body, usable, format);
        }
        if (size > available) {
            break;
        }
        // Chunks start at even offsets: a body of 5 bytes is followed by a pad byte, so the step
        // is 8 + 5 + 1 = 14.
        offset += 8 + size + (size & 1u);
    }
    error = haveFormat ? "the file has no data chunk" : "the file has no format chunk";
    return std::nullopt;
}

}  // namespace Engine
