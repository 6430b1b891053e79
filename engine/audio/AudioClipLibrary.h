#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// The game's sounds by name: "coin_pick_up" is <folder>/coin_pick_up.wav or .ogg in the first folder
// that has it. The folders default to the generated sounds of the build (assets/audio next to the
// executable's folder) and then the source tree's assets/audio. Each sound is read once.
class AudioClipLibrary {
public:
    // Null, with an error logged, when no folder has the sound or it cannot be read.
    static std::shared_ptr<AudioClip> Get(const std::string& name);
    static bool Exists(const std::string& name);

    static const std::vector<std::filesystem::path>& Folders();
    static void SetFolders(std::vector<std::filesystem::path> folders);
    // Forgets the loaded clips (sources playing one keep it).
    static void Clear();
};

}  // namespace Engine
