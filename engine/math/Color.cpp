/*
 * Defines the named colours and does the colour arithmetic: blending, conversion to and from hue,
 * saturation and value, and brightness. Results are not clamped, so channels outside 0..1 carry
 * through.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

const Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
const Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
const Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
const Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
const Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
const Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
const Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
const Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
const Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
const Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
const Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

Color Color::Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void Color::RGBToHSV(const Color& color, float& h, float& s, float& v) {
    const float max = std::max({color.r, color.g, color.b});
    const float min = std::min({color.r, color.g, color.b});
    const float range = max - min;
    v = max;
    s = max > 0.0f ? range / max : 0.0f;
    if (range <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    // The strongest channel picks a third of the hue circle and the other two shift it by up to
    // one sector. For (1, 0, 0.5) the sector is -0.5, so h is about -0.083 and wraps to 0.917.
    if (max == color.r) {
        sector = (color.g - color.b) / range;
    } else if (max == color.g) {
        sector = 2.0f + (color.b - color.r) / range;
    } else {
        sector = 4.0f + (color.r - color.g) / range;
    }
    h = sector / 6.0f;
    if (h < 0.0f) {
        h += 1.0f;
    }
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) {
        return {v, v, v, 1.0f};
    }
    // Dropping the whole part lets any finite hue wrap, so 1 means the same as 0. A tiny negative
    // hue can round up to exactly 6 here; the cap at 5 then gives fraction 1, which is red again.
    const float scaled = (h - std::floor(h)) * 6.0f;
    const int sector = std::min(static_cast<int>(scaled), 5);
    const float fraction = scaled - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * fraction);
    const float t = v * (1.0f - s * (1.0f - fraction));
    // Each sector holds one channel at v and one at p while the third ramps through t or q. Hue
    // 1/3 lands at about sector 2, fraction 0, where green is v and the others are p.
    switch (sector) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

float Color::grayscale() const {
    // The weights sum to 1, so white gives 1; alpha plays no part.
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

float Color::maxColorComponent() const {
    return std::max({r, g, b});
}

}  // namespace Engine
