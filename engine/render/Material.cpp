/*
 * Keeps paired property names in step and supplies the defaults that differ from the property
 * set's own. A colour or texture written under either name of a pair is stored under both, so a
 * getter needs to look up just the id it was given. Construction and copying each take a fresh id
 * from one shared counter.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture2D.h"

namespace Engine {

namespace {
// The atomic counter gives distinct ids even to materials created on different threads.
std::uint64_t NextMaterialId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Material::Material(ShaderKind shaderKind, std::string name)
    : shader(shaderKind), name_(std::move(name)), id_(NextMaterialId()) {}

// The suffix is added on every copy, so a copy of a copy ends in "(Instance) (Instance)".
Material::Material(const Material& other)
    : shader(other.shader),
      surface(other.surface),
      renderQueue(other.renderQueue),
      enableInstancing(other.enableInstancing),
      doubleSided(other.doubleSided),
      name_(other.name_ + " (Instance)"),
      id_(NextMaterialId()),
      properties_(other.properties_) {}

void Material::SetColor(int id, const Color& value) {
    if (id == ShaderProperty::BaseColor || id == ShaderProperty::Color) {
        properties_.SetColor(ShaderProperty::BaseColor, value);
        properties_.SetColor(ShaderProperty::Color, value);
        return;
    }
    properties_.SetColor(id, value);
}

void Material::SetTexture(int id, std::shared_ptr<Texture2D> value) {
    if (id == ShaderProperty::MainTex || id == ShaderProperty::BaseMap) {
        // This store must come first and copy the pointer, because the next one moves value away.
        properties_.SetTexture(ShaderProperty::MainTex, value);
        properties_.SetTexture(ShaderProperty::BaseMap, std::move(value));
        return;
    }
    properties_.SetTexture(id, std::move(value));
}

Color Material::GetColor(int id) const {
    if (id == ShaderProperty::BaseColor || id == ShaderProperty::Color) {
        return properties_.GetColor(id, Color::white);
    }
    return properties_.GetColor(id);
}

float Material::GetFloat(int id) const {
    if (id == ShaderProperty::Alpha || id == ShaderProperty::MaskPercent) {
        return properties_.GetFloat(id, 1.0f);
    }
    return properties_.GetFloat(id);
}

std::shared_ptr<Texture2D> Material::GetTexture(int id) const {
    return properties_.GetTexture(id);
}

}  // namespace Engine
