#pragma once

namespace Engine {

// Makes the audio components (sources, the listener) known to scene and template files. Safe to call more
// than once.
void RegisterAudioComponents();

}  // namespace Engine
