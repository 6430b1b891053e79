/*
 * Draws one world's rows as a standalone SVG: a title, then five panels stacked top to bottom that
 * share one level axis. Svg works out the level range and the laps first, because every panel's
 * horizontal positions and line count rest on them. Each panel then picks its own vertical scale,
 * draws its grid and labels, and adds a line per lap. Everything is appended to a single Canvas
 * string, so the order of calls is the order of painting.
 */
#include "tools/balance-report/BalancePlot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string_view>

namespace Lumaris::Tools {
namespace {

// Sizes are in SVG user units. The left margin is wider because the axis labels end there.
constexpr float kWidth = 960.0f;
constexpr float kLeft = 110.0f;
constexpr float kRight = 40.0f;
constexpr float kTop = 70.0f;
constexpr float kPanelHeight = 120.0f;
constexpr float kPanelGap = 56.0f;
// The order is the scale: a name's index is its height in the difficulty panel, so reordering the
// entries changes the plot.
constexpr std::array<std::string_view, 5> kDifficulties = {"Easy", "Normal", "Medium", "Hard", "Default"};

// The value function takes the panel's figure out of a row. The difficulty flag swaps the computed
// axis for a fixed one with named steps and adds the power labels.
struct Panel {
    const char* title;
    const char* colour;
    std::function<float(const LevelRow&)> value;
    bool difficulty = false;
};

// Whole values lose their decimals: 50 prints as "50", 2.5 as "2.5".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, value == std::floor(value) ? "%.0f" : "%.1f",
                  static_cast<double>(value));
    return text;
}

// A round top for the axis: 1, 2 or 5 times a power of ten, at least the largest value.
float AxisTop(float largest) {
    // A logarithm needs a positive number, and a top of 1 also keeps the later division by the
    // axis top valid when all figures are zero.
    if (largest <= 0.0f) {
        return 1.0f;
    }
    // For a largest value of 164 the logarithm is about 2.2, so the magnitude is 100; step 1 gives
    // 100, too low, and step 2 gives 200, which is returned.
    const float magnitude = std::pow(10.0f, std::floor(std::log10(largest)));
    for (const float step : {1.0f, 2.0f, 2.5f, 5.0f, 10.0f}) {
        if (step * magnitude >= largest) {
            return step * magnitude;
        }
    }
    return 10.0f * magnitude;
}

// Collects SVG elements in one string. Later elements cover earlier ones, so grids must be added
// before the data. Text goes in as it is, so callers pass strings free of markup characters.
class Canvas {
public:
    void Line(float x1, float y1, float x2, float y2, const char* colour, float width) {
        char text[200];
        std::snprintf(
            text, sizeof text,
            "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-width=\"%.1f\"/>\n",
            static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
            static_cast<double>(y2), colour, static_cast<double>(width));
        svg += text;
    }
    void Text(float x, float y, const std::string& text, const char* anchor, int size, const char* colour,
              bool bold = false) {
        char head[200];
        std::snprintf(head, sizeof head,
                      "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"%s\" font-size=\"%d\" fill=\"%s\"%s>",
                      static_cast<double>(x), static_cast<double>(y), anchor, size, colour,
                      bold ? " font-weight=\"bold\"" : "");
        // Only the attributes go through the fixed buffer; the text itself is appended, so its
        // length is not limited.
        svg += head + text + "</text>\n";
    }
    // An empty list still writes a polyline element, which keeps the count at one per lap and
    // panel.
    void Polyline(const std::vector<std::array<float, 2>>& points, const char* colour, float opacity) {
        char head[160];
        std::snprintf(
            head, sizeof head,
            "<polyline fill=\"none\" stroke=\"%s\" stroke-width=\"2.5\" stroke-opacity=\"%.2f\" points=\"",
            colour, static_cast<double>(opacity));
        svg += head;
        for (const auto& [x, y] : points) {
            // Rounding to a tenth first lets Number drop the decimal from a coordinate such as
            // 110.04.
            svg += Number(std::round(x * 10.0f) / 10.0f) + "," + Number(std::round(y * 10.0f) / 10.0f) + " ";
        }
        svg += "\"/>\n";
        // The dots come after the line so that they lie on top, and they keep a lap with a single
        // point visible, where a line alone would show nothing.
        for (const auto& [x, y] : points) {
            char dot[160];
            std::snprintf(dot, sizeof dot,
                          "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"4\" fill=\"%s\" fill-opacity=\"%.2f\"/>\n",
                          static_cast<double>(x), static_cast<double>(y), colour,
                          static_cast<double>(opacity));
            svg += dot;
        }
    }
    std::string svg;
};

}  // namespace

// An unknown name gives -1, which Svg treats like any negative value and leaves out of the plot.
int BalancePlot::DifficultyStep(const std::string& name) {
    for (std::size_t step = 0; step < kDifficulties.size(); ++step) {
        if (kDifficulties[step] == name) {
            return static_cast<int>(step);
        }
    }
    return -1;
}

std::string BalancePlot::Svg(const std::vector<LevelRow>& rows, int world) {
    const std::vector<Panel> panels = {
        {"Time to clear (s)", "#1B2A4A", [](const LevelRow& r) { return r.clearSeconds; }},
        {"Damage taken", "#E53E3E", [](const LevelRow& r) { return static_cast<float>(r.damage); }},
        {"Deaths", "#1B2A4A", [](const LevelRow& r) { return static_cast<float>(r.deaths); }},
        {"Coins earned", "#C99A1E", [](const LevelRow& r) { return static_cast<float>(r.coins); }},
        {"Difficulty (power / required)", "#38A169",
         [](const LevelRow& r) { return static_cast<float>(DifficultyStep(r.difficulty)); }, true},
    };
    // With no rows the range stays at level 1, so the axis still gets one label.
    int firstLevel = 1;
    int lastLevel = 1;
    std::set<int> laps;
    if (!rows.empty()) {
        const auto [low, high] = std::minmax_element(
            rows.begin(), rows.end(), [](const LevelRow& a, const LevelRow& b) { return a.level < b.level; });
        firstLevel = low->level;
        lastLevel = high->level;
    }
    for (const LevelRow& row : rows) {
        laps.insert(row.lap);
    }
    const float plotWidth = kWidth - kLeft - kRight;
    // A lone level is centred, which also avoids dividing by zero. Otherwise levels spread over
    // 810 units: with levels 1 to 3, level 2 lands at 110 + 405 = 515.
    const auto xOf = [&](int level) {
        return lastLevel == firstLevel ? kLeft + plotWidth / 2.0f
                                       : kLeft + plotWidth * static_cast<float>(level - firstLevel) /
                                                     static_cast<float>(lastLevel - firstLevel);
    };
    // Five panels of 176 units each, gap included, plus 70 above and 10 below make 960.
    const float height = kTop + static_cast<float>(panels.size()) * (kPanelHeight + kPanelGap) + 10.0f;

    Canvas canvas;
    char head[200];
    std::snprintf(
        head, sizeof head,
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\" "
        "font-family=\"DejaVu Sans, sans-serif\">\n",
        static_cast<double>(kWidth), static_cast<double>(height), static_cast<double>(kWidth),
        static_cast<double>(height));
    canvas.svg = head;
    canvas.svg += "<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n";
    std::string title =
        "World " + std::to_string(world) + ": " + std::to_string(rows.size()) + " levels played";
    if (laps.size() > 1) {
        title += " over " + std::to_string(laps.size()) + " passes (later passes lighter)";
    }
    canvas.Text(kLeft, 36.0f, title, "start", 22, "#1B2A4A", true);

    for (std::size_t index = 0; index < panels.size(); ++index) {
        const Panel& panel = panels[index];
        // The first panel runs from 90 to 210 and each next one starts 176 lower.
        const float top = kTop + static_cast<float>(index) * (kPanelHeight + kPanelGap) + 20.0f;
        const float bottom = top + kPanelHeight;
        // 3 is the step of "Hard", so the four named grid lines fill the panel evenly.
        float axisTop = 3.0f;
        if (!panel.difficulty) {
            float largest = 0.0f;
            for (const LevelRow& row : rows) {
                largest = std::max(largest, panel.value(row));
            }
            axisTop = AxisTop(largest);
        }
        // SVG's y axis points down, hence the subtraction. "Default" is step 4, or 4/3 of the
        // axis, and is held at 1.2, which draws it 24 units above the top line.
        const auto yOf = [&](float value) {
            return bottom - kPanelHeight * std::clamp(value / axisTop, 0.0f, 1.2f);
        };
        canvas.Text(kLeft, top - 8.0f, panel.title, "start", 16, "#1B2A4A", true);
        if (panel.difficulty) {
            for (int step = 0; step <= 3; ++step) {
                canvas.Line(kLeft, yOf(static_cast<float>(step)), kWidth - kRight,
                            yOf(static_cast<float>(step)), "#E2E8F0", 1.0f);
                canvas.Text(kLeft - 8.0f, yOf(static_cast<float>(step)) + 5.0f,
                            std::string(kDifficulties[static_cast<std::size_t>(step)]), "end", 13, "#4A5568");
            }
        } else {
            // Lines at the bottom, middle and top; an axis top of 200 labels them 0, 100 and 200.
            for (const float share : {0.0f, 0.5f, 1.0f}) {
                canvas.Line(kLeft, yOf(axisTop * share), kWidth - kRight, yOf(axisTop * share), "#E2E8F0",
                            1.0f);
                canvas.Text(kLeft - 8.0f, yOf(axisTop * share) + 5.0f, Number(axisTop * share), "end", 13,
                            "#4A5568");
            }
        }
        canvas.Line(kLeft, bottom, kWidth - kRight, bottom, "#A0AEC0", 1.5f);
        // Every number in the range gets a label, including levels that have no row.
        for (int level = firstLevel; level <= lastLevel; ++level) {
            canvas.Text(xOf(level), bottom + 18.0f, std::to_string(level), "middle", 13, "#4A5568");
        }
        // The set iterates upwards, so the earliest lap is painted first and later ones go over
        // it.
        for (const int lap : laps) {
            std::vector<std::array<float, 2>> points;
            for (const LevelRow& row : rows) {
                const float value = panel.value(row);
                // Negative values are skipped: coins of -20 leave no point, and the line joins the
                // points on either side. Points follow row order and are not sorted by level.
                if (row.lap == lap && value >= 0.0f) {
                    points.push_back({xOf(row.level), yOf(value)});
                    // Only the earliest lap is labelled, since a repeated level has the same x
                    // position and its labels could overlap.
                    if (panel.difficulty && lap == *laps.begin()) {
                        canvas.Text(xOf(row.level), yOf(value) - 10.0f,
                                    std::to_string(row.power) + "/" + std::to_string(row.required), "middle",
                                    11, "#4A5568");
                    }
                }
            }
            // The earliest lap is fully opaque and the others are faint, as the title announces
            // when there is more than one.
            canvas.Polyline(points, panel.colour, lap == *laps.begin() ? 1.0f : 0.3f);
        }
    }
    canvas.Text(kWidth - kRight, height - 8.0f, "level", "end", 13, "#4A5568");
    canvas.svg += "</svg>\n";
    return canvas.svg;
}

}  // namespace Lumaris::Tools
