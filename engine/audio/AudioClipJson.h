#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/platform/Debug.h"
#include "engine/reflect/Json.h"

namespace Engine {

// A clip in data is the name of a sound of the clip library ("coin_pick_up"), or null for none. A name
// the library does not have logs an error naming the file and JSON path and reads as no clip, so the
// game goes on with that sound silent.
template <>
struct JsonTraits<std::shared_ptr<AudioClip>> {
    static void Write(JsonWriter& writer, const std::shared_ptr<AudioClip>& clip) {
        if (clip) {
            writer.String(clip->name());
        } else {
            writer.Null();
        }
    }

    static void Read(const JsonReader& reader, std::shared_ptr<AudioClip>& clip) {
        if (reader.value().is_null()) {
            clip = nullptr;
            return;
        }
        if (!reader.value().is_string()) {
            reader.FailExpected("a sound name");
        }
        const std::string& name = reader.value().get_ref<const std::string&>();
        if (!AudioClipLibrary::Exists(name)) {
            Debug::LogError(Format("{0}: {1}: no sound named '{2}' in the sound folders",
                                   reader.context().source(), reader.Path(), name));
            clip = nullptr;
            return;
        }
        clip = AudioClipLibrary::Get(name);
    }
};

}  // namespace Engine
