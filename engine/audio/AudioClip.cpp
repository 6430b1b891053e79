/*
 * Turns sound files into PCM held in memory and, on demand, into an OpenAL buffer. Load passes the
 * file's bytes to FromBytes, which picks a decoder by content and hands the result to FromPcm. The
 * PCM stays after the upload, so Buffer can make a new OpenAL buffer when the device has been
 * replaced.
 */
#include "engine/audio/AudioClip.h"

#include <AL/al.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/OggDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/platform/Debug.h"

namespace Engine {
namespace {

void LogLoadError(const std::string& name, const std::string& reason) {
    Debug::LogError(Format("[Audio] Cannot load audio clip '{0}': {1}", name, reason));
}

// An OpenAL name means something only within the device opening that made it. Buffer 3 from
// generation 1 is stale at generation 2, where 3 may be another clip's buffer.
bool BufferBelongsToOpenDevice(std::uint32_t buffer, std::uint32_t generation) {
    return buffer != 0 && AudioDevice::IsOpen() && generation == AudioDevice::Generation();
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, std::string name) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        LogLoadError(path, "the file cannot be opened");
        return nullptr;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<char> content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content.data()),
                                              content.size());
    std::shared_ptr<AudioClip> clip = FromBytes(path, bytes);
    // Decoding ran under the path so that errors point to the file; the clip takes its own name
    // only once that succeeded.
    if (clip && !name.empty()) {
        clip->name_ = std::move(name);
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::span<const std::uint8_t> bytes) {
    std::string error;
    std::optional<PcmData> pcm;
    if (WavDecoder::LooksLikeWav(bytes)) {
        pcm = WavDecoder::Decode(bytes, error);
    } else if (OggDecoder::LooksLikeOgg(bytes)) {
        pcm = OggDecoder::Decode(bytes, error);
    } else {
        error = "neither a WAV nor an Ogg Vorbis file";
    }
    if (!pcm) {
        LogLoadError(name, error);
        return nullptr;
    }
    return FromPcm(std::move(name), std::move(*pcm));
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, PcmData pcm) {
    return std::make_shared<AudioClip>(std::move(name), std::move(pcm));
}

AudioClip::AudioClip(std::string name, PcmData pcm) : name_(std::move(name)), pcm_(std::move(pcm)) {}

AudioClip::~AudioClip() {
    // A stale name is left alone, since deleting it could remove a buffer of the current device.
    if (BufferBelongsToOpenDevice(buffer_, bufferGeneration_)) {
        const ALuint buffer = buffer_;
        alDeleteBuffers(1, &buffer);
    }
}

float AudioClip::length() const {
    // 22050 frames at 44100 Hz give 0.5 seconds; a frequency of 0 gives 0 instead of a division by
    // zero.
    return pcm_.frequency > 0 ? static_cast<float>(samples()) / static_cast<float>(pcm_.frequency) : 0.0f;
}

std::uint32_t AudioClip::Buffer() {
    if (BufferBelongsToOpenDevice(buffer_, bufferGeneration_)) {
        return buffer_;
    }
    buffer_ = 0;
    // Tested before EnsureOpen, so a clip that is empty or has more than two channels does not
    // open the device.
    const bool playable = !pcm_.samples.empty() && (pcm_.channels == 1 || pcm_.channels == 2);
    if (!playable || !AudioDevice::EnsureOpen()) {
        return 0;
    }
    // Clears any earlier error, so that the checks below see only those of this upload.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        return 0;
    }
    const ALenum format = pcm_.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The size is in bytes, two per 16-bit sample: 1000 stereo frames are 2000 samples, or 4000
    // bytes.
    alBufferData(buffer, format, pcm_.samples.data(), static_cast<ALsizei>(pcm_.samples.size() * 2),
                 pcm_.frequency);
    if (alGetError() != AL_NO_ERROR) {
        // buffer_ is still 0 here, so the next call tries again.
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffer_ = buffer;
    bufferGeneration_ = AudioDevice::Generation();
    return buffer_;
}

}  // namespace Engine
