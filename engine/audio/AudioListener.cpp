/*
 * Keeps one list of the enabled listeners, the latest enabled last, and reports its last entry as
 * the active one.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

std::vector<AudioListener*>& EnabledListeners() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

void Forget(AudioListener* listener) {
    std::erase(EnabledListeners(), listener);
}

}  // namespace

AudioListener::~AudioListener() {
    Forget(this);
}

void AudioListener::OnEnable() {
    // Removing an existing entry first avoids duplicates and moves a listener enabled again to the
    // end.
    Forget(this);
    EnabledListeners().push_back(this);
}

void AudioListener::OnDisable() {
    Forget(this);
}

AudioListener* AudioListener::active() {
    const auto& listeners = EnabledListeners();
    return listeners.empty() ? nullptr : listeners.back();
}

}  // namespace Engine
