/*
 * A float RGBA colour value with named constants, blending, HSV conversion and componentwise
 * operators. The operators treat alpha like the other channels and clamp nothing, so adding two
 * opaque colours gives alpha 2.
 */
#pragma once

#include "engine/math/Types.h"

namespace Engine {

// A colour with float channels, normally in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default-built colour is fully transparent and equals clear, whereas the constructor taking
    // three channels makes an opaque one.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // Color is still incomplete inside its own body, so the constants can only be declared here
    // and are defined in the source file.
    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    static Color Lerp(const Color& a, const Color& b, float t);
    // Accepts t outside 0..1 and extrapolates, where Lerp stops at the end colours.
    static Color LerpUnclamped(const Color& a, const Color& b, float t);
    // Hue, saturation and value, each in [0, 1].
    static void RGBToHSV(const Color& color, float& h, float& s, float& v);
    // The result has alpha 1, so a round trip through HSV loses the original alpha.
    static Color HSVToRGB(float h, float s, float v);

    float grayscale() const;
    float maxColorComponent() const;
    Vector4 ToVector4() const { return Vector4(r, g, b, a); }

    friend bool operator==(const Color&, const Color&) = default;
    friend Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend Color operator*(const Color& x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend Color operator*(float k, const Color& x) { return x * k; }
    friend Color operator/(const Color& x, float k) { return {x.r / k, x.g / k, x.b / k, x.a / k}; }
};

}  // namespace Engine
