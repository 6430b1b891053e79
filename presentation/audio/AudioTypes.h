#pragma once

namespace Lumaris {

// Makes the audio records (clip slots, the audio init module) and the music components known to asset
// files. Safe to call more than once.
void RegisterAudioTypes();

}  // namespace Lumaris
