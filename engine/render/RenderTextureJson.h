/*
 * Reads and writes render textures as JSON. Reading gathers a name and perhaps a size in a
 * RenderTextureSpec, checks them, then fetches the shared texture by name and resizes it if
 * needed.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

// The size a file gives a named render texture.
struct RenderTextureSpec {
    std::string name;
    // 0 means that no size was given, as when the file holds just a name.
    int width = 0;
    int height = 0;
};
IRONPACT_REFLECT(RenderTextureSpec, name, width, height)

// Render textures in files are names ("CharacterPreview"), or a name with a size
// ({"name": "CharacterPreview", "width": 512, "height": 512}); null for none.
template <>
struct JsonTraits<std::shared_ptr<RenderTexture>> {
    static constexpr int kMaxSize = 4096;

    static void Write(JsonWriter& writer, const std::shared_ptr<RenderTexture>& texture) {
        if (texture) {
            // Writes the size along with the name, even if the texture was read from a bare name.
            WriteJson(writer, RenderTextureSpec{texture->name(), texture->width(), texture->height()});
        } else {
            writer.Null();
        }
    }

    static void Read(const JsonReader& reader, std::shared_ptr<RenderTexture>& texture) {
        if (reader.value().is_null()) {
            texture.reset();
            return;
        }
        RenderTextureSpec spec;
        if (reader.value().is_string()) {
            spec.name = reader.value().get_ref<const std::string&>();
        } else if (reader.value().is_object()) {
            ReadFields(reader, spec);
            // Applies to the object form only, so an object that leaves the width at 0 is refused.
            if (spec.width < 1 || spec.height < 1 || spec.width > kMaxSize || spec.height > kMaxSize) {
                reader.Fail("a render texture is 1 to 4096 pixels wide and high");
            }
        } else {
            reader.FailExpected("a render texture name or {name, width, height}");
        }
        if (spec.name.empty()) {
            reader.Fail("a render texture needs a name");
        }
        texture = RenderTexture::Named(spec.name);
        // A bare name leaves the width at 0 and the texture as it is. Equal sizes skip the resize,
        // and a different one changes the texture for everyone who shares that name.
        if (spec.width > 0 && (texture->width() != spec.width || texture->height() != spec.height)) {
            texture->Resize(spec.width, spec.height);
        }
    }
};

}  // namespace Engine
