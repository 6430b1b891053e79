#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color32.h"

namespace Engine {

// Draws vector shapes described in JSON into RGBA pixels, antialiased, filled with the nonzero rule.
// Coordinates are pixels from the top-left corner, y down, as in SVG. Shapes:
//   {"type": "rect", "x", "y", "width", "height", "radius"?}
//   {"type": "circle", "cx", "cy", "r"}            {"type": "ellipse", "cx", "cy", "rx", "ry"}
//   {"type": "ring", "cx", "cy", "r", "inner"}     {"type": "polygon", "points": [[x, y], ...]}
//   {"type": "path", "d": "M 0 0 L 10 0 Q ... C ... Z"} (M L H V Q C Z, absolute and relative)
// each with "color": "#RRGGBB" or "#RRGGBBAA" (white when missing) and "opacity" (1).
class ShapeRasterizer {
public:
    ShapeRasterizer(int width, int height);

    // Composites one shape over what is drawn; throws std::invalid_argument naming the bad field.
    void Draw(const nlohmann::json& shape);
    // Gives fully transparent pixels the colour of a drawn neighbour, so filtering never pulls black
    // into the edges.
    void BleedEdges();

    // Rows from the bottom (texture order).
    std::vector<Color32> TakePixels() const;

    static Color ParseColor(const std::string& text);

private:
    int width_;
    int height_;
    std::vector<Color> pixels_;  // rows from the top, straight alpha
};

}  // namespace Engine
