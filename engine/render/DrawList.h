#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"

namespace Engine {

class Mesh;
class Material;
class Texture2D;
class Camera;
class RenderTexture;

// The backend-neutral description of one frame: built by FrameBuilder on the CPU, then drawn by the GL
// renderer or kept as data by the NullRenderer. Pointers are valid for the frame that built them.

// Per-instance values of a mesh draw.
struct MeshInstance {
    Matrix4x4 model{1.0f};
    Vector4 baseColor{1.0f};  // _BaseColor with _Alpha applied
    Vector4 emission{0.0f, 0.0f, 0.0f, 0.0f};
    Vector4 params{1.0f, 0.0f, 0.0f, 0.0f};  // x: _MaskPercent
};

// Instances of one mesh with one material and texture, drawn with one call.
struct MeshBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const Texture2D* texture = nullptr;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
    bool transparent = false;
    bool masked = false;  // some instance has _MaskPercent below 1
};

// Textured, vertex-coloured triangles (sprites, lines, text, UI).
struct GeometryVertex {
    Vector3 position{0.0f};
    Vector2 uv{0.0f};
    Color32 color;
};

struct GeometryBatch {
    const Texture2D* texture = nullptr;
    const Material* material = nullptr;  // a UI material's shader and values; null: plain textured
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool depthTest = true;
    std::optional<Rect> scissor;  // pixels, bottom-left origin
};

struct DrawCommand {
    enum class Kind { Mesh, Geometry };
    Kind kind = Kind::Mesh;
    std::uint32_t index = 0;  // into meshBatches or geometryBatches
};

struct DirectionalLightData {
    Vector3 direction{0.0f, 0.0f, 1.0f};
    Vector3 color{1.0f};
};

// One camera's drawing (or the screen overlay when camera is null).
struct CameraPass {
    const Camera* camera = nullptr;
    const RenderTexture* target = nullptr;  // null: the screen
    Matrix4x4 view{1.0f};
    Matrix4x4 projection{1.0f};
    Rect viewport;  // pixels
    bool clearColor = false;
    bool clearDepth = false;
    Color background;
    Vector3 ambient{0.0f};
    std::vector<DirectionalLightData> lights;
    std::vector<DrawCommand> commands;
};

struct FrameDrawList {
    Vector2Int screenSize{0, 0};
    double unscaledTime = 0.0;  // what animated UI shaders scroll by
    std::vector<MeshInstance> instances;
    std::vector<MeshBatch> meshBatches;
    std::vector<GeometryVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<GeometryBatch> geometryBatches;
    std::vector<CameraPass> passes;

    void Clear();
};

}  // namespace Engine
