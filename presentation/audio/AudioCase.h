#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "presentation/audio/AudioType.h"

namespace Lumaris {

using AudioCallback = std::function<void()>;

// A handle on one clip put on a given source: play, stop, fades and a call when the clip's length ran out.
class AudioCase {
public:
    AudioCase(const std::shared_ptr<Engine::AudioClip>& clip, Engine::AudioSource* source, AudioType type,
              AudioCallback callback = {});

    void Play();
    void Stop();
    // Fades the volume to `value`; with `stop` the source stops when the fade ends.
    void FadeOut(float value, float time, bool stop = false);
    void FadeIn(float value, float time);
    // Calls `callback` once the clip's length has run out from now.
    AudioCase& OnComplete(AudioCallback callback);

    Engine::AudioSource* Source() const { return source.Get(); }
    AudioType Type() const { return type; }

private:
    static Engine::Routine WaitForEnd(float seconds, AudioCallback callback);
    void StopEndWait();

    Engine::Ref<Engine::AudioSource> source;
    AudioType type;
    AudioCallback onAudioEnded;
    Engine::RoutineHandle endWaitRoutine;
};

}  // namespace Lumaris
