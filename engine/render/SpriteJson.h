#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Json.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace Engine {

// Sprites in files are names in the sprite atlas; null for none. An unknown name is an error at load.
template <>
struct JsonTraits<std::shared_ptr<Sprite>> {
    static void Write(JsonWriter& writer, const std::shared_ptr<Sprite>& sprite) {
        if (sprite) {
            writer.String(sprite->name());
        } else {
            writer.Null();
        }
    }

    static void Read(const JsonReader& reader, std::shared_ptr<Sprite>& sprite) {
        if (reader.value().is_null()) {
            sprite.reset();
            return;
        }
        if (!reader.value().is_string()) {
            reader.FailExpected("a sprite name");
        }
        const std::string& name = reader.value().get_ref<const std::string&>();
        sprite = SpriteAtlas::Find(name);
        if (!sprite) {
            reader.Fail("unknown sprite \"" + name + "\"");
        }
    }
};

}  // namespace Engine
