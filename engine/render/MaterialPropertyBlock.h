#pragma once

#include <memory>
#include <string_view>

#include "engine/render/PropertySet.h"

namespace Engine {

// Values that override a material's for one renderer, without copying the material (so renderers that
// share a material still draw in one instanced batch).
class MaterialPropertyBlock {
public:
    void SetColor(int id, const Color& value) { properties_.SetColor(id, value); }
    void SetColor(std::string_view name, const Color& value) {
        SetColor(PropertySet::PropertyToID(name), value);
    }
    void SetFloat(int id, float value) { properties_.SetFloat(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertySet::PropertyToID(name), value); }
    void SetVector(int id, const Vector4& value) { properties_.SetVector(id, value); }
    void SetTexture(int id, std::shared_ptr<Texture2D> value) {
        properties_.SetTexture(id, std::move(value));
    }

    // Unset values read as black / 0 / null.
    Color GetColor(int id) const { return properties_.GetColor(id); }
    Color GetColor(std::string_view name) const { return GetColor(PropertySet::PropertyToID(name)); }
    float GetFloat(int id) const { return properties_.GetFloat(id); }
    float GetFloat(std::string_view name) const { return GetFloat(PropertySet::PropertyToID(name)); }
    Vector4 GetVector(int id) const { return properties_.GetVector(id); }
    std::shared_ptr<Texture2D> GetTexture(int id) const { return properties_.GetTexture(id); }
    bool HasProperty(int id) const { return properties_.HasProperty(id); }
    bool isEmpty() const { return properties_.IsEmpty(); }
    void Clear() { properties_.Clear(); }

    const PropertySet& properties() const { return properties_; }

private:
    PropertySet properties_;
};

}  // namespace Engine
