/*
 * Owns the OpenAL device and context in one static state that all the functions share. Each way of
 * opening first releases the current device, then lets Activate create the context and count the
 * opening. Audio clips compare that count with the one stored beside their buffer to see whether
 * it is still valid. Once an opening was tried, or silence was asked for, EnsureOpen opens nothing
 * more by itself.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/platform/Debug.h"

namespace Engine {
namespace {

constexpr const char* kNoDeviceWarning =
    "[Audio] No audio output device could be opened: the game runs silent.";

struct DeviceState {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    // Release leaves this set, so after Close only Open or OpenLoopback brings a device back.
    bool tried = false;
    int sampleRate = 0;
    std::uint32_t generation = 0;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;

    // Closes the device when the process ends, before the OpenAL library itself is torn down.
    ~DeviceState() { Release(); }

    // The order matters: a context must not be current when it is destroyed, and a device closes
    // only once its contexts are gone. Calling this with nothing open is harmless. The generation
    // is kept, so the next device gets a new number.
    void Release() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
            context = nullptr;
        }
        if (device) {
            alcCloseDevice(device);
            device = nullptr;
        }
        loopback = false;
        sampleRate = 0;
        renderSamples = nullptr;
    }

    // Takes over the opened device: on failure it is closed here, so callers must not close it.
    // Null is accepted, which lets them pass an open call's result straight in.
    bool Activate(ALCdevice* opened, const ALCint* attributes) {
        if (!opened) {
            return false;
        }
        ALCcontext* created = alcCreateContext(opened, attributes);
        if (!created || alcMakeContextCurrent(created) != ALC_TRUE) {
            if (created) {
                alcDestroyContext(created);
            }
            alcCloseDevice(opened);
            return false;
        }
        device = opened;
        context = created;
        // The first opening is number 1, so the 0 a new clip starts with matches no open device.
        ++generation;
        ALCint frequency = 0;
        // Asks the device for its rate, which may differ from the requested one.
        alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
        sampleRate = frequency;
        // Distance attenuation is computed by the sources themselves, from their rolloff settings.
        alDistanceModel(AL_NONE);
        return true;
    }
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

}  // namespace

bool AudioDevice::EnsureOpen() {
    DeviceState& state = State();
    if (state.context || state.tried) {
        return state.context != nullptr;
    }
    return Open();
}

bool AudioDevice::Open(const std::string& deviceName) {
    DeviceState& state = State();
    state.Release();
    state.tried = true;
    ALCdevice* opened = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!state.Activate(opened, nullptr)) {
        Debug::LogWarning(kNoDeviceWarning);
        return false;
    }
    return true;
}

bool AudioDevice::OpenLoopback(int sampleRate) {
    DeviceState& state = State();
    state.Release();
    state.tried = true;
    // The previous device is already closed by now, so each failure from here on leaves none open.
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        Debug::LogWarning("[Audio] The OpenAL library offers no loopback device.");
        return false;
    }
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto renderSamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoopback || !renderSamples) {
        return false;
    }
    // Key and value pairs ended by 0. Stereo and float must match RenderLoopback, which makes room
    // for two floats per frame.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    if (!state.Activate(openLoopback(nullptr), attributes)) {
        Debug::LogWarning("[Audio] The loopback device could not be opened.");
        return false;
    }
    // Set only after success and together with renderSamples, so RenderLoopback need test only
    // this flag before calling the function.
    state.loopback = true;
    state.renderSamples = renderSamples;
    return true;
}

void AudioDevice::Close() {
    State().Release();
}

void AudioDevice::StaySilent() {
    DeviceState& state = State();
    state.Release();
    state.tried = true;
}

bool AudioDevice::IsOpen() {
    return State().context != nullptr;
}

bool AudioDevice::IsLoopback() {
    return State().loopback;
}

int AudioDevice::SampleRate() {
    return State().sampleRate;
}

std::uint32_t AudioDevice::Generation() {
    return State().generation;
}

std::vector<float> AudioDevice::RenderLoopback(int frames) {
    DeviceState& state = State();
    // A negative count would turn into a huge size in the conversion below.
    if (!state.loopback || frames <= 0) {
        return {};
    }
    // Must be full size beforehand, as OpenAL writes straight into it: 441 frames need 882 floats.
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    state.renderSamples(state.device, samples.data(), frames);
    return samples;
}

}  // namespace Engine
