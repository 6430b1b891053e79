/*
 * Draws random numbers from one shared Mersenne Twister, so a draw made anywhere shifts what later
 * calls return. Floats and points are built on value(), while integers work on raw draws.
 */
#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/math/Mathf.h"

namespace Engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

std::uint32_t Random::NextUInt() {
    return static_cast<std::uint32_t>(Generator()());
}

float Random::value() {
    return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0);
}

float Random::Range(float a, float b) {
    const float drawn = a + (b - a) * value();
    // Rounding in the sum can step just past an end, hence the clamp; min and max allow for a > b.
    return std::clamp(drawn, std::min(a, b), std::max(a, b));
}

int Random::Range(int a, int b) {
    if (b <= a) {
        return a;
    }
    // Subtracting in 64 bits keeps the widest int range from overflowing. With span 10, 2^32 % 10
    // is 6, so limit is 4294967290 and the six draws from there up are repeated.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t drawn = NextUInt();
    while (drawn >= limit) {
        drawn = NextUInt();
    }
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(drawn % span));
}

Vector2 Random::insideUnitCircle() {
    const float angle = value() * 2.0f * Mathf::PI;
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    const float radius = std::sqrt(value());
    return Vector2(std::cos(angle) * radius, std::sin(angle) * radius);
}

Vector3 Random::insideUnitSphere() {
    while (true) {
        const Vector3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f) {
            return point;
        }
    }
}

Vector3 Random::onUnitSphere() {
    // Slices of equal height cover equal areas of a sphere, so a uniform z spreads points evenly.
    const float z = Range(-1.0f, 1.0f);
    const float angle = value() * 2.0f * Mathf::PI;
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vector3(ring * std::cos(angle), ring * std::sin(angle), z);
}

}  // namespace Engine
