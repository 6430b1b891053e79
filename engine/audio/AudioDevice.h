#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// The process's one OpenAL device and context. Opened on first use; a machine without any audio
// output is an ordinary case: one warning is logged and the game runs silent (sources then keep time
// without a device). Tests open a loopback device and render the mix into memory.
class AudioDevice {
public:
    // Opens the default device unless a device was already opened or tried. True when one is open.
    static bool EnsureOpen();
    // Opens the named output device (empty: the default one), closing any open device first.
    static bool Open(const std::string& deviceName = "");
    // Replaces the device by a stereo float loopback device that only mixes when asked to render.
    static bool OpenLoopback(int sampleRate = 44100);
    // Closes the device; objects made on it become stale and are remade on the next device.
    static void Close();
    // Closes the device and opens none on first use: the run stays silent, and sources keep time on
    // the game's clock instead of a mixer thread's (headless runs play the same way every time).
    static void StaySilent();

    static bool IsOpen();
    static bool IsLoopback();
    static int SampleRate();

    // Counts device openings, so objects notice that their OpenAL names belong to a closed device.
    static std::uint32_t Generation();

    // Mixes `frames` stereo frames on the loopback device: interleaved left/right samples. Empty when
    // the device is not a loopback device.
    static std::vector<float> RenderLoopback(int frames);
};

}  // namespace Engine
