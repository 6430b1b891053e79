/*
 * Decodes a whole Ogg Vorbis sound held in memory to 16-bit samples. Decode wraps the bytes in a
 * MemoryStream, which vorbisfile reads through the callbacks, and collects the output chunk by
 * chunk until the end. The stream must outlive the VorbisFile that points to it, so Decode
 * declares it first.
 */
#include "engine/audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {

// The encoded bytes as a vorbisfile stream.
struct MemoryStream {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

std::size_t ReadStream(void* destination, std::size_t size, std::size_t count, void* source) {
    auto* stream = static_cast<MemoryStream*>(source);
    if (size == 0) {
        return 0;
    }
    const std::size_t left = stream->bytes.size() - stream->position;
    // As with fread, only whole items count: with 10 bytes left and a size of 4, 2 items or 8
    // bytes are taken.
    const std::size_t items = std::min(count, left / size);
    std::memcpy(destination, stream->bytes.data() + stream->position, items * size);
    stream->position += items * size;
    return items;
}

int SeekStream(void* source, ogg_int64_t offset, int whence) {
    auto* stream = static_cast<MemoryStream*>(source);
    const auto size = static_cast<ogg_int64_t>(stream->bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(stream->position);
    } else if (whence == SEEK_END) {
        base = size;
    }
    const ogg_int64_t target = base + offset;
    // The end itself is a valid target, since vorbisfile seeks there to find the length. A refused
    // seek leaves the position as it was.
    if (target < 0 || target > size) {
        return -1;
    }
    stream->position = static_cast<std::size_t>(target);
    return 0;
}

long TellStream(void* source) {
    return static_cast<long>(static_cast<MemoryStream*>(source)->position);
}

// Owns the opened vorbisfile state.
class VorbisFile {
public:
    explicit VorbisFile(MemoryStream& stream) {
        // There is no close callback, because the bytes belong to the caller.
        const ov_callbacks callbacks{ReadStream, SeekStream, nullptr, TellStream};
        opened_ = ov_open_callbacks(&stream, &file_, nullptr, 0, callbacks) == 0;
    }
    ~VorbisFile() {
        // After a failed open, vorbisfile has already released its state.
        if (opened_) {
            ov_clear(&file_);
        }
    }
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    bool opened() const { return opened_; }
    OggVorbis_File* get() { return &file_; }

private:
    OggVorbis_File file_{};
    bool opened_ = false;
};

}  // namespace

bool OggDecoder::LooksLikeOgg(std::span<const std::uint8_t> bytes) {
    // Matches only the container's signature, so Ogg data of another codec passes here and fails
    // in Decode.
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

std::optional<PcmData> OggDecoder::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    MemoryStream stream{bytes};
    VorbisFile file(stream);
    if (!file.opened()) {
        error = "not an Ogg Vorbis stream";
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(file.get(), -1);
    if (!info || (info->channels != 1 && info->channels != 2)) {
        error = "only mono and stereo sounds are supported";
        return std::nullopt;
    }
    PcmData pcm;
    pcm.channels = info->channels;
    pcm.frequency = static_cast<int>(info->rate);
    const ogg_int64_t expectedFrames = ov_pcm_total(file.get(), -1);
    // The total only serves to reserve memory; it is negative when unknown.
    if (expectedFrames > 0) {
        pcm.samples.reserve(static_cast<std::size_t>(expectedFrames) *
                            static_cast<std::size_t>(pcm.channels));
    }
    std::int16_t chunk[4096];
    int section = 0;
    for (;;) {
        // Asks for little-endian, 2-byte, signed samples. The result counts bytes, so 4096 are
        // 2048 samples, or 1024 stereo frames.
        const long read =
            ov_read(file.get(), reinterpret_cast<char*>(chunk), sizeof chunk, 0, 2, 1, &section);
        if (read == 0) {
            break;
        }
        if (read < 0) {
            if (read == OV_HOLE) {
                continue;  // a gap in the stream: decoding goes on after it
            }
            error = "the stream is damaged";
            return std::nullopt;
        }
        // A chained file may change format between sections, but PcmData has one channel count and
        // one rate for all its samples.
        const vorbis_info* sectionInfo = ov_info(file.get(), section);
        if (!sectionInfo || sectionInfo->channels != pcm.channels || sectionInfo->rate != info->rate) {
            error = "the chained streams differ in format";
            return std::nullopt;
        }
        pcm.samples.insert(pcm.samples.end(), chunk, chunk + read / 2);
    }
    return pcm;
}

}  // namespace Engine
