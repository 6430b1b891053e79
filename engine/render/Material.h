#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/PropertySet.h"

namespace Engine {

// Which built-in shader draws a material.
enum class ShaderKind {
    Lit,    // base colour x texture, lit by the directional lights and the ambient light, plus emission
    Unlit,  // base colour x texture plus emission
    // UI graphics only (meshes draw them unlit):
    DotsPattern,  // round dots in "_DotsColor" over "_BaseColor", cells of "_DotsSize" pixels (default
                  // 48) scrolling by "_MovingSpeed" (x, y cells per second of unscaled time)
    Grayscale,    // the luminance of texture x vertex colour (locked or disabled looks)
};

enum class SurfaceType { Opaque, Transparent };

// How a material looks: a shader, a surface type and named properties (_BaseColor, _EmissionColor,
// _Alpha, _MaskPercent, _MainTex and any custom ones). Shared between renderers; a renderer's own copy
// comes from RendererComponent::material().
class Material {
public:
    explicit Material(ShaderKind shader = ShaderKind::Lit, std::string name = "Material");
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    static int PropertyToID(std::string_view name) { return PropertySet::PropertyToID(name); }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::uint64_t id() const { return id_; }

    ShaderKind shader = ShaderKind::Lit;
    SurfaceType surface = SurfaceType::Opaque;
    // Lower queues draw first inside a pass; transparent draws with equal queues go back to front.
    int renderQueue = 0;
    bool enableInstancing = true;
    bool doubleSided = false;

    // "_Color" and "_BaseColor" name one colour, "_MainTex" and "_BaseMap" one texture.
    void SetColor(int id, const Color& value);
    void SetColor(std::string_view name, const Color& value) { SetColor(PropertyToID(name), value); }
    void SetFloat(int id, float value) { properties_.SetFloat(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    void SetVector(int id, const Vector4& value) { properties_.SetVector(id, value); }
    void SetVector(std::string_view name, const Vector4& value) { SetVector(PropertyToID(name), value); }
    void SetTexture(int id, std::shared_ptr<Texture2D> value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> value) {
        SetTexture(PropertyToID(name), std::move(value));
    }

    // Unset colours read as black, floats as 0; the built-in properties have their defaults (white base
    // colour, black emission, alpha 1, mask 1).
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
    Vector4 GetVector(int id) const { return properties_.GetVector(id); }
    Vector4 GetVector(std::string_view name) const { return GetVector(PropertyToID(name)); }
    std::shared_ptr<Texture2D> GetTexture(int id) const;
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const {
        return GetTexture(PropertyToID(name));
    }
    bool HasProperty(int id) const { return properties_.HasProperty(id); }
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }

    // Shorthands for _BaseColor and _MainTex.
    Color color() const { return GetColor(ShaderProperty::BaseColor); }
    void SetColor(const Color& value) { SetColor(ShaderProperty::BaseColor, value); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture(ShaderProperty::MainTex); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) {
        SetTexture(ShaderProperty::MainTex, std::move(texture));
    }

    const PropertySet& properties() const { return properties_; }

private:
    std::string name_;
    std::uint64_t id_;
    PropertySet properties_;
};

}  // namespace Engine
