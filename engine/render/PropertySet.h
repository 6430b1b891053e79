#pragma once

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Types.h"

namespace Engine {

class Texture2D;

// Named shader values (colours, floats, vectors, textures) keyed by property id. Shared by materials
// and per-renderer property blocks.
class PropertySet {
public:
    using Value = std::variant<Color, float, Vector4, std::shared_ptr<Texture2D>>;

    // The id of a property name; the same name always gives the same id.
    static int PropertyToID(std::string_view name);
    static const std::string& NameOf(int id);

    void SetColor(int id, const Color& value) { Set(id, value); }
    void SetFloat(int id, float value) { Set(id, value); }
    void SetVector(int id, const Vector4& value) { Set(id, value); }
    void SetTexture(int id, std::shared_ptr<Texture2D> value) { Set(id, std::move(value)); }

    bool HasColor(int id) const { return Find<Color>(id) != nullptr; }
    bool HasFloat(int id) const { return Find<float>(id) != nullptr; }
    bool HasVector(int id) const { return Find<Vector4>(id) != nullptr; }
    bool HasTexture(int id) const { return Find<std::shared_ptr<Texture2D>>(id) != nullptr; }
    bool HasProperty(int id) const;

    // Missing values read as the fallback.
    Color GetColor(int id, const Color& fallback = Color::black) const;
    float GetFloat(int id, float fallback = 0.0f) const;
    Vector4 GetVector(int id, const Vector4& fallback = Vector4(0.0f)) const;
    std::shared_ptr<Texture2D> GetTexture(int id) const;

    bool IsEmpty() const { return values_.empty(); }
    void Clear() { values_.clear(); }
    // Bumped on every change, so cached draw data can tell it is stale.
    std::uint64_t version() const { return version_; }

private:
    void Set(int id, Value value);
    template <typename T>
    const T* Find(int id) const {
        for (const auto& [key, value] : values_) {
            if (key == id) {
                return std::get_if<T>(&value);
            }
        }
        return nullptr;
    }

    std::vector<std::pair<int, Value>> values_;
    std::uint64_t version_ = 0;
};

// The property ids the built-in shaders read. These names are registered first, in this order, so the
// ids are constants.
namespace ShaderProperty {
inline constexpr int BaseColor = 1;      // "_BaseColor" ("_Color" is read as the same colour)
inline constexpr int Color = 2;          // "_Color"
inline constexpr int EmissionColor = 3;  // "_EmissionColor"
inline constexpr int Alpha = 4;          // "_Alpha": multiplies the base colour's alpha
inline constexpr int MaskPercent = 5;    // "_MaskPercent": 0..1, parts with texture v above it are cut away
inline constexpr int MainTex = 6;        // "_MainTex" ("_BaseMap" is read as the same texture)
inline constexpr int BaseMap = 7;        // "_BaseMap"
}  // namespace ShaderProperty

}  // namespace Engine
