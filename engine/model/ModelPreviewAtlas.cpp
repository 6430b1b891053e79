/*
 * Draws models side by side into one offscreen texture, shrinks each picture into an atlas cell
 * and registers a sprite for it. RenderAll builds a temporary scene with shared lights and one
 * camera per model, then reads the pixels back; CopyCell averages them down, and silhouettes are
 * made from the finished atlas cells. Two grids are in play: the render grid has cells for the
 * previews alone, the atlas grid also for silhouettes, so one index can lie at different places in
 * each. Edge bleeding needs every picture in place and therefore runs last, before the atlas is
 * applied.
 */
#include "engine/model/ModelPreviewAtlas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/model/Model.h"
#include "engine/model/ModelError.h"
#include "engine/model/ModelLibrary.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

// Each cell is drawn at twice its size and averaged down: smooth edges without a multisampled target.
constexpr int kSupersample = 2;
// 256 * 2 = 512 pixels a side for each rendered cell.
constexpr int kRenderCell = ModelPreviewAtlas::kCellSize * kSupersample;
// The models stand this far apart, far below any level, so each camera's narrow view holds its own only.
constexpr float kSpacing = 50.0f;
const Vector3 kStudioOrigin(0.0f, -5000.0f, 0.0f);
// From the model's front right, a little above it.
constexpr float kViewYawDegrees = 35.0f;
constexpr float kViewPitchDegrees = 18.0f;
// Room around the model's bounds so nothing touches the cell's edge.
constexpr float kFrameMargin = 1.1f;
// Sprites keep the world size the UI was laid out with (128-pixel pictures at 100 pixels a unit).
constexpr float kPixelsPerUnit = 200.0f;

const Color kAmbient(0.45f, 0.45f, 0.48f, 1.0f);
const Color kKeyLight(0.78f, 0.76f, 0.72f, 1.0f);
const Color kFillLight(0.32f, 0.34f, 0.4f, 1.0f);

struct Grid {
    int columns = 1;
    int rows = 1;
};

// Picks a nearly square grid: 5 cells give ceil(sqrt(5)) = 3 columns and (5 + 2) / 3 = 2 rows.
// Zero cells count as one, so the texture never gets a zero size.
Grid GridFor(std::size_t cells) {
    const int count = std::max(1, static_cast<int>(cells));
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    return {columns, (count + columns - 1) / columns};
}

// The cell's lower-left corner in pixels, cells counted in rows from the bottom.
Vector2Int CellCorner(const Grid& grid, std::size_t index, int cellSize) {
    // Index 4 in a grid of 3 columns with 256-pixel cells is column 1, row 1, so its corner is
    // (256, 256).
    const int cell = static_cast<int>(index);
    return {cell % grid.columns * cellSize, cell / grid.columns * cellSize};
}

// From the model towards the camera.
Vector3 ViewDirection() {
    // The result has length 1, which lets AddCamera multiply it by the distance it wants. Yaw
    // turns from +Z towards +X.
    const float yaw = glm::radians(kViewYawDegrees);
    const float pitch = glm::radians(kViewPitchDegrees);
    return {std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

// The light looks at a point one direction vector away from itself, so shineDirection is the way
// the light travels, not the side it comes from.
void AddLight(Scene& studio, const Vector3& shineDirection, const Color& color) {
    GameObject* object = studio.CreateGameObject("Preview Light");
    object->transform()->SetPosition(kStudioOrigin);
    object->transform()->LookAt(kStudioOrigin + shineDirection);
    object->AddComponent<Light>()->color = color;
}

// A key light from the upper left of the view and a cool fill from the right, the same for every model.
void AddLights(Scene& studio) {
    AddLight(studio, glm::normalize(Vector3(0.45f, -1.0f, -0.7f)), kKeyLight);
    AddLight(studio, glm::normalize(Vector3(-1.0f, -0.2f, 0.3f)), kFillLight);
}

// The first key of the clip, set on the built nodes (an animator would do the same on its first frame).
void Pose(const Model& model, const std::string& clipName, Transform& root) {
    if (clipName.empty()) {
        return;
    }
    const std::shared_ptr<AnimationClip> clip = model.FindClip(clipName);
    if (!clip) {
        Debug::LogWarning(Format("The model {0} has no clip {1} to pose its preview", model.name, clipName));
        return;
    }
    for (const ClipChannel& channel : clip->channels) {
        // An empty path means the root itself. Channels whose node is not in the built tree are
        // skipped, and the rest of the pose still applies.
        Transform* node = channel.path.empty() ? &root : root.Find(channel.path);
        if (!node) {
            continue;
        }
        const Vector4 value = channel.Sample(0.0f);
        switch (channel.property) {
            case ClipProperty::Position:
                node->SetLocalPosition(Vector3(value));
                break;
            case ClipProperty::Rotation:
                // The sampled value holds the quaternion as x, y, z, w, while the constructor
                // takes w first.
                node->SetLocalRotation(glm::normalize(Quaternion(value.w, value.x, value.y, value.z)));
                break;
            case ClipProperty::Scale:
                node->SetLocalScale(Vector3(value));
                break;
        }
    }
}

// Returns null when the library throws a ModelError, so one unusable model costs its own picture
// and the others are still drawn. Other exceptions pass through.
GameObject* PlaceModel(Scene& studio, const ModelPreview& preview, const Vector3& position) {
    std::shared_ptr<Model> model;
    try {
        model = ModelLibrary::Get(preview.modelName);
    } catch (const ModelError& error) {
        Debug::LogError(Format("The preview {0} cannot be drawn: {1}", preview.spriteName, error.what()));
        return nullptr;
    }
    GameObject* root = studio.CreateGameObject(preview.spriteName);
    root->transform()->SetPosition(position);
    root->transform()->SetEulerAngles({0.0f, preview.yaw, 0.0f});
    model->BuildUnder(*root);
    // Posing comes after BuildUnder because it looks up the clip's nodes by path below the root.
    Pose(*model, preview.poseClip, *root->transform());
    return root;
}

// Joins the world bounds of all renderers in the tree. The first renderer's box starts the union,
// as an empty box at the world's origin would stretch the result up from the studio far below.
// With no renderer the result is empty and the model gets no camera.
std::optional<Bounds> BoundsOf(const GameObject& root) {
    std::optional<Bounds> all;
    for (const RendererComponent* renderer : root.GetComponentsInChildren<RendererComponent>()) {
        const Bounds bounds = renderer->bounds();
        all = all ? Bounds::MinMax(glm::min(all->min(), bounds.min()), glm::max(all->max(), bounds.max()))
                  : bounds;
    }
    return all;
}

// An orthographic camera at the shared angle, centred on the box as it sees it and just wide enough for it.
const Camera* AddCamera(Scene& studio, const Bounds& bounds, const Rect& viewport,
                        const std::shared_ptr<RenderTexture>& target) {
    GameObject* object = studio.CreateGameObject("Preview Camera");
    auto* camera = object->AddComponent<Camera>();
    camera->orthographic = true;
    camera->targetTexture = target;
    camera->rect = viewport;
    camera->clearFlags = CameraClearFlags::SolidColor;
    // Alpha 0 marks background; Downsample, DrawnArea and BleedEdges tell drawn pixels from empty
    // ones by alpha alone.
    camera->backgroundColor = Color(0.0f, 0.0f, 0.0f, 0.0f);

    // Half the box's diagonal, so a sphere of this radius holds the whole box from any angle. The
    // lower limit keeps the view size and distances above zero for a model without extent.
    const float radius = std::max(glm::length(bounds.extents), 0.01f);
    Transform* transform = object->transform();
    // At radius + 1 from the centre, the sphere spans depths from 1 to 2 * radius + 1, which fits
    // between the near plane at 0.05 and the far plane at 2 * radius + 2.
    transform->SetPosition(bounds.center + ViewDirection() * (radius + 1.0f));
    transform->LookAt(bounds.center);
    // The limits start inside out. No corner projects farther than the radius from the centre, so
    // the first one already replaces both.
    Vector2 low(radius);
    Vector2 high(-radius);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the counter choose the signs of x, y and z: corner 5, binary 101, is
        // (+1, -1, +1).
        const Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                           (corner & 4) ? 1.0f : -1.0f);
        const Vector3 offset = bounds.extents * sign;
        const Vector2 seen(glm::dot(offset, transform->right()), glm::dot(offset, transform->up()));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    const Vector2 middle = (low + high) * 0.5f;
    transform->SetPosition(transform->position() + transform->right() * middle.x +
                           transform->up() * middle.y);
    // The size is half the view's height, and the cell is square, so the larger side decides: a
    // box seen 2 wide and 4 high gives 4 * 0.5 * 1.1 = 2.2.
    camera->orthographicSize = std::max(high.x - low.x, high.y - low.y) * 0.5f * kFrameMargin;
    camera->nearClipPlane = 0.05f;
    camera->farClipPlane = radius * 2.0f + 2.0f;
    return camera;
}

// Draws every model into its cell of one render texture and reads it back.
std::vector<Color32> RenderAll(const std::vector<ModelPreview>& previews, const Grid& grid, int& width) {
    // Handed back to the caller as the row length of the returned pixels, which it needs to index
    // them.
    width = grid.columns * kRenderCell;
    auto target = std::make_shared<RenderTexture>(width, grid.rows * kRenderCell);
    target->SetName("Model Preview Target");
    // The ambient light is a global setting shared with other rendering, so it is kept here and
    // put back once the studio has been drawn.
    const Color ambient = RenderSettings::ambientLight;
    RenderSettings::ambientLight = kAmbient;
    std::vector<Color32> pixels;
    {
        // The studio lives only within this block. The camera pointers belong to its objects, so
        // they must not be used after it.
        Scene studio("Model Preview Studio");
        AddLights(studio);
        std::vector<const Camera*> cameras;
        for (std::size_t i = 0; i < previews.size(); ++i) {
            const Vector3 position =
                kStudioOrigin + Vector3(kSpacing * static_cast<float>(i + 1), 0.0f, 0.0f);
            const GameObject* model = PlaceModel(studio, previews[i], position);
            const std::optional<Bounds> bounds = model ? BoundsOf(*model) : std::nullopt;
            // A model that failed to load or has nothing to render leaves its cell without a
            // camera. The index still advances, so the later pictures keep their places.
            if (!bounds) {
                continue;
            }
            const Vector2 corner(CellCorner(grid, i, kRenderCell));
            const Vector2 size(static_cast<float>(target->width()), static_cast<float>(target->height()));
            // The viewport is given as fractions of the target: in a target 3 cells wide, the cell
            // at index 1 starts at 512 / 1536, a third of the width.
            const Rect viewport(corner / size, Vector2(static_cast<float>(kRenderCell)) / size);
            cameras.push_back(AddCamera(studio, *bounds, viewport, target));
        }
        Renderer::Get().RenderCameras(cameras);
        pixels = Renderer::Get().ReadPixels(*target);
    }
    RenderSettings::ambientLight = ambient;
    return pixels;
}

// The average of a supersampled block, colours weighted by coverage so the transparent background never
// darkens an edge.
Color32 Downsample(const std::vector<Color32>& pixels, int width, Vector2Int corner) {
    // Two opaque pixels of red 255 and two empty ones sum to alpha 510. Red is divided by that
    // alpha and stays 255, while alpha becomes (510 + 2) / 4 = 128: a half-covered edge in full
    // colour.
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    for (int y = 0; y < kSupersample; ++y) {
        const Color32* row = &pixels[static_cast<std::size_t>((corner.y + y) * width + corner.x)];
        for (int x = 0; x < kSupersample; ++x) {
            red += row[x].r * row[x].a;
            green += row[x].g * row[x].a;
            blue += row[x].b * row[x].a;
            alpha += row[x].a;
        }
    }
    // A block without coverage has no colour to average, and dividing by its alpha would divide by
    // zero.
    if (alpha == 0) {
        return {0, 0, 0, 0};
    }
    // Adding half the divisor first rounds to the nearest value instead of down.
    const auto channel = [alpha](int sum) { return static_cast<std::uint8_t>((sum + alpha / 2) / alpha); };
    constexpr int kSamples = kSupersample * kSupersample;
    return {channel(red), channel(green), channel(blue),
            static_cast<std::uint8_t>((alpha + kSamples / 2) / kSamples)};
}

Color32& PixelOf(Texture2D& atlas, int x, int y) {
    return atlas.mutablePixels()[static_cast<std::size_t>(y * atlas.width() + x)];
}

// The two corners belong to different textures and scales. Atlas pixel (3, 5) of a cell comes from
// the 2 by 2 block that starts at (6, 10) in the rendered cell.
void CopyCell(const std::vector<Color32>& renders, int rendersWidth, Vector2Int from, Texture2D& atlas,
              Vector2Int to) {
    for (int y = 0; y < ModelPreviewAtlas::kCellSize; ++y) {
        for (int x = 0; x < ModelPreviewAtlas::kCellSize; ++x) {
            PixelOf(atlas, to.x + x, to.y + y) =
                Downsample(renders, rendersWidth, from + Vector2Int(x, y) * kSupersample);
        }
    }
}

// Reads the shrunk picture from the atlas, so CopyCell must have filled the source cell first.
// Empty pixels turn white too, with alpha 0.
void CopyAsSilhouette(Texture2D& atlas, Vector2Int from, Vector2Int to) {
    for (int y = 0; y < ModelPreviewAtlas::kCellSize; ++y) {
        for (int x = 0; x < ModelPreviewAtlas::kCellSize; ++x) {
            PixelOf(atlas, to.x + x, to.y + y) = {255, 255, 255, PixelOf(atlas, from.x + x, from.y + y).a};
        }
    }
}

// The cell's area that holds drawn pixels, grown by one pixel and kept inside the cell; empty when none.
std::pair<Vector2Int, Vector2Int> DrawnArea(Texture2D& atlas, Vector2Int corner) {
    const int size = ModelPreviewAtlas::kCellSize;
    // Low starts above and high below every pixel. If nothing is drawn they stay at 256 and -1,
    // and the result runs from 255 to 0, so BleedEdges' loops never start.
    Vector2Int low(size);
    Vector2Int high(-1);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (PixelOf(atlas, corner.x + x, corner.y + y).a > 0) {
                low = glm::min(low, Vector2Int(x, y));
                high = glm::max(high, Vector2Int(x, y));
            }
        }
    }
    return {corner + glm::max(low - 1, Vector2Int(0)), corner + glm::min(high + 1, Vector2Int(size - 1))};
}

// Transparent pixels beside drawn ones take their colour (alpha stays 0), so bilinear sampling at an edge
// blends towards the model's colour rather than black.
void BleedEdges(Texture2D& atlas, Vector2Int corner) {
    // The extra pixel around the drawn area is exactly as far as the colour spreads, so the rest
    // of the cell needs no scan.
    const auto [low, high] = DrawnArea(atlas, corner);
    const std::vector<Color32>& pixels = atlas.pixels();
    const auto source = [&pixels, width = atlas.width()](int x, int y) -> const Color32& {
        return pixels[static_cast<std::size_t>(y * width + x)];
    };
    // The new colours are collected first and written after the scan, so the atlas is not changed
    // while it is being read through the reference above.
    std::vector<std::pair<Vector2Int, Color32>> bled;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            if (source(x, y).a > 0) {
                continue;
            }
            int red = 0;
            int green = 0;
            int blue = 0;
            int count = 0;
            // The neighbourhood is clipped to the area, which lies inside the cell, so a picture
            // in the next cell cannot lend its colour here.
            for (int ny = std::max(y - 1, low.y); ny <= std::min(y + 1, high.y); ++ny) {
                for (int nx = std::max(x - 1, low.x); nx <= std::min(x + 1, high.x); ++nx) {
                    const Color32& neighbour = source(nx, ny);
                    if (neighbour.a > 0) {
                        red += neighbour.r;
                        green += neighbour.g;
                        blue += neighbour.b;
                        ++count;
                    }
                }
            }
            if (count > 0) {
                bled.push_back(
                    {{x, y},
                     {static_cast<std::uint8_t>(red / count), static_cast<std::uint8_t>(green / count),
                      static_cast<std::uint8_t>(blue / count), 0}});
            }
        }
    }
    for (const auto& [at, colour] : bled) {
        PixelOf(atlas, at.x, at.y) = colour;
    }
}

// A cell of 256 pixels at 200 pixels a unit is 1.28 units wide, the same as 128 pixels at 100. The
// pivot is the cell's centre, wherever the model's pixels lie.
void Register(const std::shared_ptr<Texture2D>& atlas, const std::string& name, Vector2Int corner) {
    const auto size = static_cast<float>(ModelPreviewAtlas::kCellSize);
    const Rect area(static_cast<float>(corner.x), static_cast<float>(corner.y), size, size);
    auto sprite = Sprite::Create(atlas, area, {0.5f, 0.5f}, kPixelsPerUnit);
    sprite->SetName(name);
    SpriteAtlas::Add(std::move(sprite));
}

}  // namespace

std::shared_ptr<Texture2D> ModelPreviewAtlas::Build(const std::vector<ModelPreview>& previews) {
    // Each silhouette takes a cell of its own: 3 previews, 2 of them with silhouettes, need 5
    // cells, so the atlas is 3 by 2 cells, or 768 by 512 pixels.
    const auto silhouettes = static_cast<std::size_t>(
        std::count_if(previews.begin(), previews.end(),
                      [](const ModelPreview& preview) { return !preview.silhouetteName.empty(); }));
    const Grid grid = GridFor(previews.size() + silhouettes);
    auto atlas =
        std::make_shared<Texture2D>(grid.columns * kCellSize, grid.rows * kCellSize, Color32(0, 0, 0, 0));
    atlas->SetName("Model Previews");
    const bool drawn = !Renderer::Get().isHeadless() && !previews.empty();
    if (drawn) {
        // Silhouettes are copied rather than rendered, so this grid can be smaller: the same 3
        // previews need only 2 by 2 cells.
        const Grid renderGrid = GridFor(previews.size());
        int rendersWidth = 0;
        const std::vector<Color32> renders = RenderAll(previews, renderGrid, rendersWidth);
        // If the read-back returns no pixels, nothing is copied and the atlas stays transparent.
        for (std::size_t i = 0; i < previews.size() && !renders.empty(); ++i) {
            CopyCell(renders, rendersWidth, CellCorner(renderGrid, i, kRenderCell), *atlas,
                     CellCorner(grid, i, kCellSize));
        }
    }
    // Silhouettes fill the cells after the last preview without gaps, in preview order: with 3
    // previews, the first one goes to cell 3.
    std::size_t nextSilhouette = previews.size();
    for (std::size_t i = 0; i < previews.size(); ++i) {
        const Vector2Int corner = CellCorner(grid, i, kCellSize);
        Register(atlas, previews[i].spriteName, corner);
        if (!previews[i].silhouetteName.empty()) {
            const Vector2Int silhouetteCorner = CellCorner(grid, nextSilhouette++, kCellSize);
            CopyAsSilhouette(*atlas, corner, silhouetteCorner);
            Register(atlas, previews[i].silhouetteName, silhouetteCorner);
        }
    }
    // By now nextSilhouette is the number of cells in use, so spare cells at the grid's end are
    // skipped. Bleeding a silhouette keeps it white, as its neighbours are white.
    for (std::size_t cell = 0; drawn && cell < nextSilhouette; ++cell) {
        BleedEdges(*atlas, CellCorner(grid, cell, kCellSize));
    }
    atlas->Apply();
    return atlas;
}

}  // namespace Engine
