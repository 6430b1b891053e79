/*
 * Turns a JSON shape into an stb_truetype outline, rasterizes that to a coverage mask and blends
 * the shape's colour through it into a float image. BuildOutline picks the geometry by type and
 * leaves path strings to PathParser; both write into an Outline, which converts pixel coordinates
 * to stb's fixed-point vertices. Bad input is reported by exceptions. The outline is built and the
 * colour parsed before any pixel is touched, so a rejected shape leaves the image as it was.
 * BleedEdges belongs after the last Draw and before TakePixels.
 */
#include "engine/render/ShapeRasterizer.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/util/Format.h"

namespace Engine {

namespace {

constexpr float kSubpixels = 16.0f;          // stb's outline coordinates are 16-bit integers: keep 1/16 px
constexpr float kCircleHandle = 0.5522847f;  // cubic handle length of a quarter circle

// Builds stb_truetype outline vertices from floating-point pixel coordinates.
class Outline {
public:
    void Move(const Vector2& point) { Push(STBTT_vmove, point, {}, {}); }
    void Line(const Vector2& point) { Push(STBTT_vline, point, {}, {}); }
    void Quadratic(const Vector2& control, const Vector2& point) { Push(STBTT_vcurve, point, control, {}); }
    void Cubic(const Vector2& control1, const Vector2& control2, const Vector2& point) {
        Push(STBTT_vcubic, point, control1, control2);
    }

    // Four cubic curves, one per quarter, starting at the rightmost point. `reversed` mirrors y,
    // which leaves the shape the same but runs the contour the other way round. The nonzero fill
    // rule depends on that direction when contours overlap.
    void Ellipse(const Vector2& center, const Vector2& radius, bool reversed) {
        const float k = kCircleHandle;
        const float sign = reversed ? -1.0f : 1.0f;
        const auto at = [&](float x, float y) { return center + Vector2(x * radius.x, sign * y * radius.y); };
        Move(at(1, 0));
        Cubic(at(1, k), at(k, 1), at(0, 1));
        Cubic(at(-k, 1), at(-1, k), at(-1, 0));
        Cubic(at(-1, -k), at(-k, -1), at(0, -1));
        Cubic(at(k, -1), at(1, -k), at(1, 0));
    }

    void RoundedRect(float x, float y, float width, float height, float radius) {
        // Corners cannot take more than half of the shorter side: a 10 x 4 rectangle with radius 5
        // is drawn with radius 2. A zero or negative radius gives plain corners.
        radius = std::min({radius, width * 0.5f, height * 0.5f});
        if (radius <= 0.0f) {
            Move({x, y});
            Line({x + width, y});
            Line({x + width, y + height});
            Line({x, y + height});
            return;
        }
        // Distance of the curve handles from the sharp corner, not from the start of the arc. With
        // radius 10 it is about 4.48 pixels.
        const float k = radius * (1.0f - kCircleHandle);
        const float right = x + width;
        const float bottom = y + height;
        Move({x + radius, y});
        Line({right - radius, y});
        Cubic({right - k, y}, {right, y + k}, {right, y + radius});
        Line({right, bottom - radius});
        Cubic({right, bottom - k}, {right - k, bottom}, {right - radius, bottom});
        Line({x + radius, bottom});
        Cubic({x + k, bottom}, {x, bottom - k}, {x, bottom - radius});
        Line({x, y + radius});
        Cubic({x, y + k}, {x + k, y}, {x + radius, y});
    }

    // Not const, because stbtt_Rasterize takes a pointer to mutable vertices.
    std::vector<stbtt_vertex>& vertices() { return vertices_; }

private:
    // Rounds to the nearest 1/16 pixel, so 2.5 becomes 40. The clamp keeps the result inside 16
    // bits instead of letting it wrap to the other side, which limits coordinates to about 2047.9
    // pixels either way.
    static stbtt_vertex_type Fixed(float value) {
        return static_cast<stbtt_vertex_type>(
            std::lround(std::clamp(value * kSubpixels, -32767.0f, 32767.0f)));
    }
    void Push(unsigned char type, const Vector2& point, const Vector2& control1, const Vector2& control2) {
        stbtt_vertex vertex{};
        vertex.type = type;
        vertex.x = Fixed(point.x);
        vertex.y = Fixed(point.y);
        vertex.cx = Fixed(control1.x);
        vertex.cy = Fixed(control1.y);
        vertex.cx1 = Fixed(control2.x);
        vertex.cy1 = Fixed(control2.y);
        vertices_.push_back(vertex);
    }
    std::vector<stbtt_vertex> vertices_;
};

// A field without a fallback is required. The fallback replaces only a missing field; one that is
// present with another type still throws.
float Number(const nlohmann::json& shape, const char* field, std::optional<float> fallback = std::nullopt) {
    const auto it = shape.find(field);
    if (it == shape.end()) {
        if (fallback) {
            return *fallback;
        }
        throw std::invalid_argument(Format("\"{0}\" is missing", field));
    }
    if (!it->is_number()) {
        throw std::invalid_argument(Format("\"{0}\" must be a number", field));
    }
    return it->get<float>();
}

// The SVG path subset: M L H V Q C Z and their relative forms.
class PathParser {
public:
    PathParser(const std::string& text, Outline& outline) : text_(text), outline_(outline) {}

    void Parse() {
        char command = 0;
        // The comma operator skips separators before each bounds check, so trailing spaces or
        // commas end the loop instead of reaching Apply.
        while (SkipSeparators(), position_ < text_.size()) {
            if (std::isalpha(static_cast<unsigned char>(text_[position_]))) {
                command = text_[position_++];
            } else if (command == 0) {
                throw std::invalid_argument("\"d\" must start with a command");
            }
            // Apply consumes the operands and returns the command to repeat if numbers follow
            // directly. In "L 1 2 3 4" the second pair is therefore another line.
            command = Apply(command);
        }
    }

private:
    // Runs one command; returns the command implied for numbers that follow it.
    char Apply(char command) {
        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        // Relative operands are offset from the point where the command began. Both handles and
        // the end point of a curve share this origin, since current_ changes only after the
        // handles are read.
        const Vector2 origin = relative ? current_ : Vector2(0.0f);
        switch (std::toupper(static_cast<unsigned char>(command))) {
            case 'M':
                current_ = start_ = origin + Point();
                outline_.Move(current_);
                // Further pairs after a move are lines, as SVG defines: "M 0 0 10 0" moves to (0,
                // 0) and draws a line to (10, 0).
                return relative ? 'l' : 'L';
            case 'L':
                current_ = origin + Point();
                outline_.Line(current_);
                return command;
            case 'H':
                current_.x = origin.x + NextNumber();
                outline_.Line(current_);
                return command;
            case 'V':
                current_.y = origin.y + NextNumber();
                outline_.Line(current_);
                return command;
            case 'Q': {
                const Vector2 control = origin + Point();
                current_ = origin + Point();
                outline_.Quadratic(control, current_);
                return command;
            }
            case 'C': {
                const Vector2 control1 = origin + Point();
                const Vector2 control2 = origin + Point();
                current_ = origin + Point();
                outline_.Cubic(control1, control2, current_);
                return command;
            }
            case 'Z':
                // No closing line is pushed, because stb joins the last point of a contour to its
                // first. Returning 0 means that a number straight after Z is rejected, as there is
                // no command to repeat.
                current_ = start_;
                return 0;
            default:
                throw std::invalid_argument(
                    Format("path command '{0}' is not supported", std::string(1, command)));
        }
    }

    Vector2 Point() {
        const float x = NextNumber();
        // x is read in its own statement because the order in which function arguments are
        // evaluated is not fixed; y must be the second number taken from the text.
        return {x, NextNumber()};
    }

    float NextNumber() {
        SkipSeparators();
        const char* begin = text_.c_str() + position_;
        char* end = nullptr;
        const float value = std::strtof(begin, &end);
        // strtof leaves `end` at `begin` when it finds no number. Throwing here also covers text
        // that stops in the middle of a command's operands.
        if (end == begin) {
            throw std::invalid_argument(Format("a number was expected at offset {0} of \"d\"", position_));
        }
        position_ += static_cast<std::size_t>(end - begin);
        return value;
    }

    void SkipSeparators() {
        while (position_ < text_.size() &&
               (std::isspace(static_cast<unsigned char>(text_[position_])) || text_[position_] == ',')) {
            ++position_;
        }
    }

    // Held by reference, so the string and the outline must both outlive the parser.
    const std::string& text_;
    Outline& outline_;
    std::size_t position_ = 0;
    Vector2 current_{0.0f};
    Vector2 start_{0.0f};
};

void BuildOutline(const nlohmann::json& shape, Outline& outline) {
    const std::string type = shape.value("type", "");
    if (type == "rect") {
        outline.RoundedRect(Number(shape, "x", 0.0f), Number(shape, "y", 0.0f), Number(shape, "width"),
                            Number(shape, "height"), Number(shape, "radius", 0.0f));
    } else if (type == "circle") {
        const float radius = Number(shape, "r");
        outline.Ellipse({Number(shape, "cx"), Number(shape, "cy")}, {radius, radius}, false);
    } else if (type == "ellipse") {
        outline.Ellipse({Number(shape, "cx"), Number(shape, "cy")},
                        {Number(shape, "rx"), Number(shape, "ry")}, false);
    } else if (type == "ring") {
        const Vector2 center(Number(shape, "cx"), Number(shape, "cy"));
        const float outer = Number(shape, "r");
        const float inner = Number(shape, "inner");
        outline.Ellipse(center, {outer, outer}, false);
        // The inner circle runs against the outer one, so their windings cancel to 0 inside it and
        // the nonzero rule leaves a hole. With the same direction the ring would be a filled disc.
        outline.Ellipse(center, {inner, inner}, true);
    } else if (type == "polygon") {
        const auto& points = shape.at("points");
        if (!points.is_array() || points.size() < 3) {
            throw std::invalid_argument("\"points\" must hold at least 3 [x, y] pairs");
        }
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vector2 point(points[i].at(0).get<float>(), points[i].at(1).get<float>());
            i == 0 ? outline.Move(point) : outline.Line(point);
        }
    } else if (type == "path") {
        const std::string d = shape.value("d", "");
        PathParser(d, outline).Parse();
    } else {
        throw std::invalid_argument(
            Format("\"type\" must be rect, circle, ellipse, ring, polygon or path, not \"{0}\"", type));
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

ShapeRasterizer::ShapeRasterizer(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color::clear) {}

// Each pair of hex digits becomes one channel in 0..1, and alpha stays 1 when the text has only
// six digits. "#FF8000" gives (1, 0.502, 0, 1). The two accepted lengths are odd, so text[i + 1]
// is always inside the string.
Color ShapeRasterizer::ParseColor(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) {
        throw std::invalid_argument(Format("colour \"{0}\" must be #RRGGBB or #RRGGBBAA", text));
    }
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (text[0] != '#' || high < 0 || low < 0) {
            throw std::invalid_argument(Format("colour \"{0}\" must be #RRGGBB or #RRGGBBAA", text));
        }
        channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

void ShapeRasterizer::Draw(const nlohmann::json& shape) {
    if (!shape.is_object()) {
        throw std::invalid_argument("a shape must be an object");
    }
    Outline outline;
    BuildOutline(shape, outline);
    Color color = ParseColor(shape.value("color", "#FFFFFF"));
    color.a *= Number(shape, "opacity", 1.0f);

    // stb clips edges that start above its first row only when that row is not row 0, so the bitmap
    // starts one row above the image and that row is dropped.
    std::vector<unsigned char> coverage(pixels_.size() + static_cast<std::size_t>(width_), 0);
    stbtt__bitmap bitmap{width_, height_ + 1, width_, coverage.data()};
    auto& vertices = outline.vertices();
    // The scale of 1/16 undoes the fixed-point factor applied by Outline. The y offset of -1
    // matches the extra row at the top of the bitmap, so image row 0 lands in bitmap row 1.
    stbtt_Rasterize(&bitmap, 0.25f, vertices.data(), static_cast<int>(vertices.size()), 1.0f / kSubpixels,
                    1.0f / kSubpixels, 0.0f, 0.0f, 0, -1, 0, nullptr);
    const unsigned char* imageCoverage = coverage.data() + width_;
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const float alpha = static_cast<float>(imageCoverage[i]) / 255.0f * color.a;
        // Skipping uncovered pixels also keeps outAlpha above zero for the division in blend.
        if (alpha <= 0.0f) {
            continue;
        }
        Color& pixel = pixels_[i];
        // Source-over for straight alpha: the colours are weighted by their alpha and divided by
        // the combined alpha. Drawing at 0.5 over a pixel of alpha 0.5 gives 0.75, with the new
        // colour weighing 0.5 / 0.75, or two thirds.
        const float outAlpha = alpha + pixel.a * (1.0f - alpha);
        const auto blend = [&](float source, float destination) {
            return (source * alpha + destination * pixel.a * (1.0f - alpha)) / outAlpha;
        };
        pixel = {blend(color.r, pixel.r), blend(color.g, pixel.g), blend(color.b, pixel.b), outAlpha};
    }
}

void ShapeRasterizer::BleedEdges() {
    const std::vector<Color> source = pixels_;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Color& pixel = pixels_[static_cast<std::size_t>(y * width_ + x)];
            if (pixel.a > 0.0f) {
                continue;
            }
            Color sum = Color::clear;
            float count = 0.0f;
            // Looks at up to eight surrounding pixels, fewer at the image border. The pixel itself
            // lies in the range too but has zero alpha, so it is not counted.
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height_ - 1); ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width_ - 1); ++nx) {
                    const Color& neighbour = source[static_cast<std::size_t>(ny * width_ + nx)];
                    if (neighbour.a > 0.0f) {
                        sum = sum + neighbour;
                        count += 1.0f;
                    }
                }
            }
            if (count > 0.0f) {
                // The alpha stays 0, so the shape does not grow; only the hidden colour changes,
                // to the plain average of the drawn neighbours. The fill reaches one pixel beyond
                // the drawn area.
                pixel = Color(sum.r / count, sum.g / count, sum.b / count, 0.0f);
            }
        }
    }
}

std::vector<Color32> ShapeRasterizer::TakePixels() const {
    std::vector<Color32> rows(pixels_.size());
    for (int y = 0; y < height_; ++y) {
        // Flips the image vertically: with a height of 4, output row 0 is taken from row 3.
        const auto from = static_cast<std::size_t>((height_ - 1 - y) * width_);
        const auto to = static_cast<std::size_t>(y * width_);
        for (int x = 0; x < width_; ++x) {
            rows[to + static_cast<std::size_t>(x)] = Color32(pixels_[from + static_cast<std::size_t>(x)]);
        }
    }
    return rows;
}

}  // namespace Engine
