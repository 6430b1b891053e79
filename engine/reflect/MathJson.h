/*
 * Defines the JSON form of the math types: simple structs through field lists, curves and
 * gradients through JsonTraits specialisations.
 */
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Rect.h"
#include "engine/reflect/Json.h"

// JSON forms of the math value types that records carry.
namespace Engine {

// Member names become the JSON keys and list order is the output order, so renaming a member
// changes the format and existing data needs an Alias.
IRONPACT_REFLECT(Rect, x, y, width, height)
IRONPACT_REFLECT(Keyframe, time, value, inTangent, outTangent)
IRONPACT_REFLECT(GradientColorKey, color, time)
IRONPACT_REFLECT(GradientAlphaKey, alpha, time)

// {"keys":[{"time":0,"value":1,"inTangent":0,"outTangent":0}],"preWrapMode":0,"postWrapMode":0}
template <>
struct JsonTraits<AnimationCurve> {
    static void Write(JsonWriter& writer, const AnimationCurve& curve);
    static void Read(const JsonReader& reader, AnimationCurve& curve);
};

// {"colorKeys":[{"color":{..},"time":0}],"alphaKeys":[{"alpha":1,"time":0}],"mode":0}
template <>
struct JsonTraits<Gradient> {
    static void Write(JsonWriter& writer, const Gradient& gradient);
    static void Read(const JsonReader& reader, Gradient& gradient);
};

}  // namespace Engine
