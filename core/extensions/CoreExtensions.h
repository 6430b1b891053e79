/*
 * Offers small free functions over the engine's vectors, colours, lists and game objects. The
 * vector and colour helpers take their arguments by value and return a new value, so the caller
 * must use the result; the transform resets and GetOrSetComponent change the object they are
 * given. The templates are defined here in full because each caller instantiates them for its own
 * types.
 */
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/Types.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"

namespace Lumaris::CoreExtensions {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

Engine::Transform* ResetLocal(Engine::Transform* transform);
Engine::Transform* ResetGlobal(Engine::Transform* transform);

inline Vector3 SetX(Vector3 v, float x) {
    return {x, v.y, v.z};
}
inline Vector3 SetY(Vector3 v, float y) {
    return {v.x, y, v.z};
}
inline Vector3 SetZ(Vector3 v, float z) {
    return {v.x, v.y, z};
}
inline Vector2 SetX(Vector2 v, float x) {
    return {x, v.y};
}
inline Vector2 SetY(Vector2 v, float y) {
    return {v.x, y};
}
inline Vector3 AddToX(Vector3 v, float x) {
    return {v.x + x, v.y, v.z};
}
inline Vector3 AddToY(Vector3 v, float y) {
    return {v.x, v.y + y, v.z};
}
inline Vector3 AddToZ(Vector3 v, float z) {
    return {v.x, v.y, v.z + z};
}
inline Vector2 AddToX(Vector2 v, float x) {
    return {v.x + x, v.y};
}
inline Vector2 AddToY(Vector2 v, float y) {
    return {v.x, v.y + y};
}
inline Vector3 MultX(Vector3 v, float x) {
    return {v.x * x, v.y, v.z};
}
inline Vector3 MultY(Vector3 v, float y) {
    return {v.x, v.y * y, v.z};
}
inline Vector3 MultZ(Vector3 v, float z) {
    return {v.x, v.y, v.z * z};
}
inline Vector2 MultX(Vector2 v, float x) {
    return {v.x * x, v.y};
}
inline Vector2 MultY(Vector2 v, float y) {
    return {v.x, v.y * y};
}
// Multiplies component by component; this is neither a dot nor a cross product.
inline Vector3 Mult(Vector3 a, Vector3 b) {
    return a * b;
}
inline Vector3 ToVector3(float v) {
    return {v, v, v};
}
inline Vector3 ToVector3(int v) {
    return ToVector3(static_cast<float>(v));
}
inline Vector3 ToVector3(Vector2 v, float z) {
    return {v.x, v.y, z};
}
// Drops the height and puts z in the second slot: (4, 7, 9) becomes (4, 9), so the result's y is a
// depth.
inline Vector2 xz(Vector3 v) {
    return {v.x, v.z};
}

inline Color SetAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}
// Takes alpha on the 0 to 255 scale, so the argument's type matters: SetAlpha(color, 1) gives
// about 0.004, while SetAlpha(color, 1.0f) gives full alpha. Values outside the scale are not
// clamped.
inline Color SetAlpha(Color color, int alpha) {
    return SetAlpha(color, static_cast<float>(alpha) / 255.0f);
}
// "#RRGGBB" of the colour's channels clamped to [0, 1].
std::string ToHex(const Color& color);

// A point on the horizontal ring around `position`: radius in [minRadius, maxRadius], whole-degree angle.
Vector3 GetRandomPositionAroundObject(const Vector3& position, float minRadius, float maxRadius);
// Places the point exactly at this radius.
Vector3 GetRandomPositionAroundObject(const Vector3& position, float radius);
bool TrueFalse();

template <typename T>
bool IsInRange(const std::vector<T>& items, int index) {
    // The negative test comes first, and the size is cast to int so that both sides of the
    // comparison are signed.
    return index >= 0 && index < static_cast<int>(items.size());
}

template <typename T>
bool IsNullOrEmpty(const std::vector<T>* items) {
    return items == nullptr || items->empty();
}

// An element at a uniform index. An empty collection is a caller error: it is logged and a default
// value is returned instead of reading out of range.
template <typename T>
T GetRandomItem(const std::vector<T>& items) {
    if (items.empty()) {
        Engine::Debug::LogError("GetRandomItem: the collection is empty");
        // This path needs T to be default-constructible, even for callers whose list is never
        // empty.
        return T{};
    }
    // The upper bound is exclusive: three items give an index of 0, 1 or 2.
    return items[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(items.size())))];
}

// Adds up what the selector returns for each item, in list order. The total has the selector's own
// return type, so a selector returning int sums in int and can overflow on large values.
template <typename T, typename Selector>
auto Sum(const std::vector<T>& items, Selector selector) {
    using Result = std::decay_t<decltype(selector(items.front()))>;
    // Value-initialised, so an empty list sums to zero for number types. The items.front() above
    // sits inside decltype and is never executed.
    Result total{};
    for (const T& item : items) {
        total += selector(item);
    }
    return total;
}

// Returns the component already on the object, or adds one, so repeated calls do not stack
// duplicates. The object must not be null.
template <typename T>
T* GetOrSetComponent(Engine::GameObject* object) {
    if (T* existing = object->GetComponent<T>()) {
        return existing;
    }
    return object->AddComponent<T>();
}

}  // namespace Lumaris::CoreExtensions
