/*
 * Converts material records to and from JSON by way of a flat struct whose reflected fields are
 * the file format. Reading fills the struct, resolves the shader name and the image file, and
 * builds a new Material; writing copies the material's state back into the struct. The new
 * material reaches the record as the last step, so a failed read does not leave a half-built one
 * there.
 */
#include "engine/render/MaterialRecord.h"

#include <array>
#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/MathJson.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

struct NamedShader {
    std::string_view name;
    ShaderKind kind;
};
// Reading and writing both search this table, so a new shader kind needs a row here, and the array
// size must grow with it.
constexpr std::array<NamedShader, 4> kShaders{{{"Lit", ShaderKind::Lit},
                                               {"Unlit", ShaderKind::Unlit},
                                               {"DotsPattern", ShaderKind::DotsPattern},
                                               {"Grayscale", ShaderKind::Grayscale}}};

struct MaterialValues {
    std::string shader = "Lit";
    Color color = Color::white;
    std::string texture;
    Color emission = Color::black;
    bool transparent = false;
    int renderQueue = 0;
    bool doubleSided = false;
    // The dotted pattern's own values (DotsPattern).
    Color dotsColor = Color::black;
    Vector2 movingSpeed{0.0f};
    float dotsSize = 0.0f;
};
IRONPACT_REFLECT(MaterialValues, shader, color, texture, emission, transparent, renderQueue, doubleSided,
                 dotsColor, movingSpeed, dotsSize)

std::string_view ShaderName(ShaderKind kind) {
    for (const NamedShader& shader : kShaders) {
        if (shader.kind == kind) {
            return shader.name;
        }
    }
    return "";
}

ShaderKind ShaderNamed(const JsonReader& reader, const std::string& name) {
    for (const NamedShader& shader : kShaders) {
        if (shader.name == name) {
            return shader.kind;
        }
    }
    // Builds "Lit, Unlit, DotsPattern, Grayscale" for the message; the comma goes in front of each
    // name but the first.
    std::string known;
    for (const NamedShader& shader : kShaders) {
        known += (known.empty() ? "" : ", ") + std::string(shader.name);
    }
    // The default "Lit" is in the table, so a name without a match came from the "shader" member,
    // which Find locates to place the error. Fail must not return, as there is no kind to give
    // back.
    reader.Member("shader", *reader.Find("shader"))
        .Fail("unknown shader kind \"" + name + "\" (known: " + known + ")");
}

std::shared_ptr<Texture2D> TextureFile(const JsonReader& reader, const std::string& file) {
    // The cast gives null when the reader runs under a different kind of context; the image path
    // is then resolved against the source asset folder.
    auto* context = dynamic_cast<AssetReadContext*>(&reader.context());
    const std::filesystem::path root = context ? context->database().root() : IRONPACT_SOURCE_ASSETS;
    std::shared_ptr<Texture2D> texture = Texture2D::Load((root / file).string());
    if (!texture) {
        reader.Member("texture", *reader.Find("texture")).Fail("cannot read the image \"" + file + "\"");
    }
    return texture;
}

}  // namespace

// The record must already hold a material.
void JsonTraits<MaterialRecord>::Write(JsonWriter& writer, const MaterialRecord& record) {
    const Material& material = *record.material_;
    MaterialValues values;
    values.shader = ShaderName(material.shader);
    values.color = material.color();
    values.texture = material.mainTexture() ? material.mainTexture()->name() : "";
    values.emission = material.GetColor(ShaderProperty::EmissionColor);
    values.transparent = material.surface == SurfaceType::Transparent;
    values.renderQueue = material.renderQueue;
    values.doubleSided = material.doubleSided;
    // On other shader kinds these are normally unset and read as black and 0, matching the
    // defaults in MaterialValues.
    values.dotsColor = material.GetColor("_DotsColor");
    values.movingSpeed = Vector2(material.GetVector("_MovingSpeed"));
    values.dotsSize = material.GetFloat("_DotsSize");
    writer.BeginObject();
    writer.Key("id");
    writer.String(record.id_);
    WriteFields(writer, values);
    writer.EndObject();
}

void JsonTraits<MaterialRecord>::Read(const JsonReader& reader, MaterialRecord& record) {
    MaterialValues values;
    ReadFields(reader, values, {"id", "type"});
    // A missing or non-string id leaves the record's id as it was. This runs before the material
    // is built because the id becomes the material's name.
    if (const JsonValue* id = reader.Find("id"); id && id->is_string()) {
        record.id_ = id->get<std::string>();
    }
    auto material = std::make_shared<Material>(ShaderNamed(reader, values.shader), record.id_);
    material->SetColor(values.color);
    if (!values.texture.empty()) {
        material->SetMainTexture(TextureFile(reader, values.texture));
    }
    material->SetColor(ShaderProperty::EmissionColor, values.emission);
    material->surface = values.transparent ? SurfaceType::Transparent : SurfaceType::Opaque;
    material->renderQueue = values.renderQueue;
    material->doubleSided = values.doubleSided;
    // Stored for this shader alone, so HasProperty stays false for them on the other kinds.
    if (material->shader == ShaderKind::DotsPattern) {
        material->SetColor("_DotsColor", values.dotsColor);
        // The speed uses just x and y; z and w are padding that Write drops again.
        material->SetVector("_MovingSpeed", Vector4(values.movingSpeed, 0.0f, 0.0f));
        material->SetFloat("_DotsSize", values.dotsSize);
    }
    record.material_ = std::move(material);
}

}  // namespace Engine
