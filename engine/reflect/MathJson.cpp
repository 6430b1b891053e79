/*
 * Converts curves and gradients by way of plain structs with field lists, which the generic
 * WriteJson and ReadJson can handle, and puts the result back through SetKeys.
 */
#include "engine/reflect/MathJson.h"

namespace Engine {

namespace {

// The members of a curve or gradient, read through a field list so they get the usual checks.
struct CurveFields {
    // The member names are the JSON keys, and their order must match the brace initialisers below,
    // which fill them by position.
    std::vector<Keyframe> keys;
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;
};
IRONPACT_REFLECT(CurveFields, keys, preWrapMode, postWrapMode)

struct GradientFields {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;
};
IRONPACT_REFLECT(GradientFields, colorKeys, alphaKeys, mode)

}  // namespace

void JsonTraits<AnimationCurve>::Write(JsonWriter& writer, const AnimationCurve& curve) {
    WriteJson(writer, CurveFields{curve.keys(), curve.preWrapMode, curve.postWrapMode});
}

void JsonTraits<AnimationCurve>::Read(const JsonReader& reader, AnimationCurve& curve) {
    // Starting from the curve's own values lets absent fields keep them. As the read goes into a
    // copy, an exception from ReadJson leaves the curve untouched.
    CurveFields fields{curve.keys(), curve.preWrapMode, curve.postWrapMode};
    ReadJson(reader, fields);
    curve.SetKeys(std::move(fields.keys));
    curve.preWrapMode = fields.preWrapMode;
    curve.postWrapMode = fields.postWrapMode;
}

void JsonTraits<Gradient>::Write(JsonWriter& writer, const Gradient& gradient) {
    WriteJson(writer, GradientFields{gradient.colorKeys(), gradient.alphaKeys(), gradient.mode});
}

void JsonTraits<Gradient>::Read(const JsonReader& reader, Gradient& gradient) {
    GradientFields fields{gradient.colorKeys(), gradient.alphaKeys(), gradient.mode};
    ReadJson(reader, fields);
    // Both lists are set together; if the text has only alphaKeys, the current colour keys are
    // passed back in.
    gradient.SetKeys(std::move(fields.colorKeys), std::move(fields.alphaKeys));
    gradient.mode = fields.mode;
}

}  // namespace Engine
