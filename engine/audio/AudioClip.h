#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/PcmData.h"

namespace Engine {

// A sound held in memory as PCM. Clips are shared: every source playing one keeps it alive. The OpenAL
// buffer is made the first time the clip is played on a device.
class AudioClip {
public:
    // Reads a WAV or Ogg Vorbis file (told apart by content); the clip is named `name`, or the path when
    // that is empty. Null, with the error logged, when the file is missing or not a sound this engine reads.
    static std::shared_ptr<AudioClip> Load(const std::string& path, std::string name = {});
    // Decodes bytes of a WAV or Ogg Vorbis file; `name` names the clip in messages.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::span<const std::uint8_t> bytes);
    static std::shared_ptr<AudioClip> FromPcm(std::string name, PcmData pcm);

    AudioClip(std::string name, PcmData pcm);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Seconds of sound at normal pitch.
    float length() const;
    // Sample frames per channel.
    int samples() const { return pcm_.frames(); }
    int channels() const { return pcm_.channels; }
    int frequency() const { return pcm_.frequency; }
    const PcmData& pcm() const { return pcm_; }

    // The clip's buffer on the open device, made on first use; 0 without a device.
    std::uint32_t Buffer();

private:
    std::string name_;
    PcmData pcm_;
    std::uint32_t buffer_ = 0;
    std::uint32_t bufferGeneration_ = 0;
};

}  // namespace Engine
