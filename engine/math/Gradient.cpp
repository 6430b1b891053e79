/*
 * Samples a gradient from two independent key lists, one for colour and one for alpha, and joins
 * the results. SetKeys sorts both lists by time, which the key search relies on; mode is read at
 * each evaluation, so changing it takes effect at once.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace Engine {
namespace {

// Index of the first key at or after `time` (the last key when none is).
template <typename Key>
std::size_t NextKey(const std::vector<Key>& keys, float time) {
    // The list must not be empty, or size() - 1 would underflow; both callers return early in that
    // case.
    const auto found =
        std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time >= time; });
    return found == keys.end() ? keys.size() - 1 : static_cast<std::size_t>(found - keys.begin());
}

template <typename Key>
float Fraction(const Key& before, const Key& after, float time) {
    const float span = after.time - before.time;
    return span > 0.0f ? Mathf::Clamp01((time - before.time) / span) : 0.0f;
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode gradientMode)
    : mode(gradientMode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    // Keys sharing a time keep their given order, which makes a hard edge: Blend approaches the
    // first of the pair and leaves from the last.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(),
                     [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(),
                     [](const GradientAlphaKey& a, const GradientAlphaKey& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    Color color = EvaluateColor(time);
    // Alpha comes only from the alpha keys; whatever alpha the colour keys hold is overwritten.
    color.a = EvaluateAlpha(time);
    return color;
}

Color Gradient::EvaluateColor(float time) const {
    if (colorKeys_.empty()) {
        return Color::white;
    }
    const std::size_t next = NextKey(colorKeys_, time);
    // Besides Fixed mode, this covers times up to the first key, exactly on a key, or past the
    // last one. Beyond it, next - 1 is valid and time lies strictly between two keys.
    if (mode == GradientMode::Fixed || next == 0 || time >= colorKeys_[next].time) {
        return colorKeys_[next].color;
    }
    const GradientColorKey& before = colorKeys_[next - 1];
    const GradientColorKey& after = colorKeys_[next];
    return Color::LerpUnclamped(before.color, after.color, Fraction(before, after, time));
}

float Gradient::EvaluateAlpha(float time) const {
    if (alphaKeys_.empty()) {
        return 1.0f;
    }
    const std::size_t next = NextKey(alphaKeys_, time);
    if (mode == GradientMode::Fixed || next == 0 || time >= alphaKeys_[next].time) {
        return alphaKeys_[next].alpha;
    }
    const GradientAlphaKey& before = alphaKeys_[next - 1];
    const GradientAlphaKey& after = alphaKeys_[next];
    // Fraction has already clamped its result. With alpha 0 at 0.2 and 1 at 0.6, time 0.3 gives a
    // fraction and an alpha of 0.25.
    return Mathf::LerpUnclamped(before.alpha, after.alpha, Fraction(before, after, time));
}

}  // namespace Engine
