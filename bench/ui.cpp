/*
 * Two CPU benchmarks cover the UI: a full frame of a 100-row list and the layout of one long
 * paragraph. ListScreen builds the object tree once and keeps pointers to the labels and fills,
 * through which the frame benchmark changes rows while timing. Each frame updates the canvases
 * before rendering, so the draw list holds that frame's changes. The text benchmark calls the
 * layout directly and needs no scene. Counters are read after the loops and describe the last pass
 * only.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace Engine;

// A scrolling list screen of 100 rows, each a background, an icon, a label, a progress fill and a
// button: 500 graphics in a masked vertical layout on a scaled overlay canvas.
struct ListScreen {
    // Neither list owns its elements. AddRow appends one entry to each, so the index is the row
    // number.
    std::vector<Text*> labels;
    std::vector<Image*> fills;

    ListScreen() {
        RectTransform* root = RectTransform::Create("Canvas");
        root->gameObject()->AddComponent<Canvas>();
        auto* scaler = root->gameObject()->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        // Equals the screen size set by the frame benchmark, so the ratio between the two is 1 on
        // both axes.
        scaler->referenceResolution = {1080, 1920};
        RectTransform* view = RectTransform::Create("View", root);
        view->SetAnchors({0, 0}, {1, 1});
        view->SetSizeDelta({0, 0});
        view->gameObject()->AddComponent<RectMask2D>();
        RectTransform* list = RectTransform::Create("List", view);
        // Anchored to the top edge with the pivot at its own top, so the list extends downward
        // from the top of the view.
        list->SetAnchors({0, 1}, {1, 1});
        list->SetPivot({0.5f, 1});
        // Room for 100 rows of 86 plus spacing of 4; with only 99 gaps they need 8996 of the 9000.
        list->SetSizeDelta({0, 100 * 90});
        auto* layout = list->gameObject()->AddComponent<VerticalLayoutGroup>();
        layout->spacing = 4;
        // Rows keep their preferred height of 86 instead of being stretched over spare room.
        layout->childForceExpandHeight = false;
        for (int i = 0; i < 100; ++i) {
            AddRow(list, i);
        }
    }

    // Adds five graphics per row: background, icon, label, fill and button image. The order of
    // creation is also the order of the siblings.
    void AddRow(RectTransform* list, int index) {
        RectTransform* row = RectTransform::Create("Row", list);
        row->gameObject()->AddComponent<Image>()->SetColor(Color(0.2f, 0.2f, 0.25f, 1.0f));
        row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(86);
        Image* icon =
            Child(row, {0, 0.5f}, {0, 0.5f}, {50, 0}, {70, 70})->gameObject()->AddComponent<Image>();
        icon->SetColor(Color::yellow);
        // Stretched over the row and 200 narrower: a row 1080 wide gives a label 880 wide.
        Text* label = Child(row, {0, 0}, {1, 1}, {40, 0}, {-200, 0})->gameObject()->AddComponent<Text>();
        // The bold tag puts two font styles into each label, so the markup is part of the measured
        // work.
        label->SetText("Weapon " + std::to_string(index) + " <b>level 3</b>");
        label->SetFontSize(36);
        label->SetAlignment(TextAnchor::MiddleLeft);
        labels.push_back(label);
        Image* fill = Child(row, {0, 0}, {1, 0}, {0, 6}, {-20, 8})->gameObject()->AddComponent<Image>();
        fill->SetType(Image::Type::Filled);
        fill->SetFillMethod(Image::FillMethod::Horizontal);
        fill->SetFillAmount(0.5f);
        fills.push_back(fill);
        RectTransform* button = Child(row, {1, 0.5f}, {1, 0.5f}, {-80, 0}, {140, 70});
        button->gameObject()->AddComponent<Image>()->SetColor(Color::green);
        button->gameObject()->AddComponent<Button>();
    }

    // Where the two anchors are equal on an axis, size is the length itself; where they differ, it
    // is added to the stretched length, so -20 makes the part 20 shorter than its parent.
    static RectTransform* Child(RectTransform* parent, Vector2 min, Vector2 max, Vector2 position,
                                Vector2 size) {
        RectTransform* rect = RectTransform::Create("Part", parent);
        rect->SetAnchors(min, max);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }
};

// One UI frame on the CPU: layout, mesh rebuilds where needed, batching into the frame's draw list (the
// null renderer draws nothing, so this is the work a GL frame adds before its draw calls).
void BM_UIFrame500Elements(benchmark::State& state) {
    // Set before the screen is built, so the canvas has its final size from the start.
    Screen::SetSize(1080, 1920);
    ListScreen screen;
    const bool changing = state.range(0) != 0;
    int frame = 0;
    for (auto _ : state) {
        if (changing) {
            // Ten rows change a value each frame, as a live screen does.
            for (int i = 0; i < 10; ++i) {
                // Walks the list in blocks of ten: frame 3 changes rows 30 to 39, and frame 10 is
                // back at rows 0 to 9.
                const std::size_t row = static_cast<std::size_t>((frame * 10 + i) % 100);
                // A row comes round every ten frames, so its fill and text differ from those of
                // its last visit: row 30 gets 0.03, then 0.13. Repeating a value could let the
                // setters skip the rebuild.
                screen.fills[row]->SetFillAmount(static_cast<float>(frame % 100) / 100.0f);
                screen.labels[row]->SetText("Weapon " + std::to_string(frame) + " <b>level 3</b>");
            }
        }
        ++frame;
        // The loop never steps the runtime, so the canvases are brought up to date here, ahead of
        // the render that reads them.
        Canvas::ForceUpdateCanvases();
        Renderer::Get().RenderFrame();
        benchmark::DoNotOptimize(Renderer::Get().lastFrame().vertices.data());
    }
    // Read before Shutdown, while the last frame is still there to count.
    state.counters["vertices"] = static_cast<double>(Renderer::Get().lastFrame().vertices.size());
    state.counters["batches"] = static_cast<double>(Renderer::Get().lastFrame().geometryBatches.size());
    Runtime::Shutdown();
}
BENCHMARK(BM_UIFrame500Elements)->Arg(0)->Arg(1)->ArgName("changing")->Unit(benchmark::kMicrosecond);

// Laying out a wrapped paragraph of 1000 letters (kerning, line breaking, glyph lookup).
void BM_TextLayout1000Glyphs(benchmark::State& state) {
    std::string text;
    while (text.size() < 1000) {
        text += "Collect coins, upgrade weapons and clear every room. ";
    }
    // The sentence has 53 characters, so the loop stops at 19 copies, 1007 characters, and this
    // trims it to exactly 1000, spaces included.
    text.resize(1000);
    TextSettings settings;
    settings.font = Font::Get(FontStyle::Normal);
    settings.boldFont = Font::Get(FontStyle::Bold);
    settings.fontSize = 28;
    // The width of 900 is what makes the paragraph wrap; the height leaves room for many lines.
    settings.size = {900, 2000};
    // Kept outside the loop so that storage it already holds can be reused by later passes.
    TextLayoutResult result;
    for (auto _ : state) {
        TextLayout::Layout(text, settings, result);
        benchmark::DoNotOptimize(result.quads.data());
    }
    state.counters["quads"] = static_cast<double>(result.quads.size());
    state.counters["lines"] = static_cast<double>(result.lines.size());
}
BENCHMARK(BM_TextLayout1000Glyphs)->Unit(benchmark::kMicrosecond);

}  // namespace
