/*
 * Collects one camera's draws and turns them into batches and commands of its pass. Renderers add
 * meshes, geometry and ground decals in any order; Keep splits the meshes into opaque and
 * transparent lists, and Finish then sorts and emits everything. Vertices go straight into the
 * shared frame arrays, while indices wait here until the drawing order is known. The frame's
 * arrays are shared between passes, so each offset is taken from the array's size just before
 * appending.
 */
#include "engine/render/DrawCollector.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/GeometryWriter.h"
#include "engine/render/GroundDecals.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// Frustum planes (inward normals) from a view-projection matrix.
std::array<Vector4, 6> ExtractPlanes(const Matrix4x4& m) {
    // glm indexes by column first, so a row gathers one component from each column. A point is
    // inside when -w <= x <= w, and likewise for y and z, which makes each plane row3 plus or
    // minus another row. The planes are not normalised.
    const Vector4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vector4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vector4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vector4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    return {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
}

// A value in the block beats the material's, and the block may also give it under alias. An alias
// of 0 means there is none; the material is asked for id only.
Color BlockOrMaterialColor(const MaterialPropertyBlock& block, const Material& material, int id, int alias) {
    if (block.HasProperty(id)) {
        return block.GetColor(id);
    }
    if (alias != 0 && block.HasProperty(alias)) {
        return block.GetColor(alias);
    }
    return material.GetColor(id);
}

float BlockOrMaterialFloat(const MaterialPropertyBlock& block, const Material& material, int id) {
    return block.HasProperty(id) ? block.GetFloat(id) : material.GetFloat(id);
}

// Returns a raw pointer, so the block or material must keep its texture alive until the frame is
// drawn. The white fallback lets untextured draws share the textured path, where EmitOpaque reads
// the texture's id without a null check.
const Texture2D* TextureOf(const MaterialPropertyBlock& block, const Material& material) {
    for (const int id : {ShaderProperty::MainTex, ShaderProperty::BaseMap}) {
        if (auto texture = block.GetTexture(id)) {
            return texture.get();
        }
    }
    const auto texture = material.mainTexture();
    return texture ? texture.get() : Texture2D::White().get();
}

}  // namespace

DrawCollector::DrawCollector(const Camera& camera, const Matrix4x4& viewProjection, FrameDrawList& frame)
    : camera_(camera),
      frame_(frame),
      cameraPosition_(camera.transform()->position()),
      cameraForward_(camera.transform()->forward()),
      planes_(ExtractPlanes(viewProjection)) {}

// Tests the box against each plane by its most inward corner. It is conservative: a box near a
// frustum corner can pass although it lies outside.
bool DrawCollector::IsVisible(const Bounds& worldBounds) const {
    for (const Vector4& plane : planes_) {
        const Vector3 normal(plane);
        // The box's reach along the normal. Normal and w carry the same scale, so the sign is
        // right without normalising. With normal (1, 0, 0), w 10 and extent 3, a centre at x -12
        // gives 1 and stays, while -14 gives -1 and is culled.
        const float radius = glm::dot(worldBounds.extents, glm::abs(normal));
        if (glm::dot(normal, worldBounds.center) + plane.w + radius < 0.0f) {
            return false;
        }
    }
    return true;
}

// Distance along the view direction, not straight-line distance; it is negative behind the camera.
float DrawCollector::DepthOf(const Vector3& point) const {
    return glm::dot(point - cameraPosition_, cameraForward_);
}

DrawCollector::MeshDraw DrawCollector::MakeMeshDraw(const Mesh& mesh, const Material& material,
                                                    const MaterialPropertyBlock& block,
                                                    const RendererComponent& owner) const {
    Color base = BlockOrMaterialColor(block, material, ShaderProperty::BaseColor, ShaderProperty::Color);
    // Alpha multiplies the colour's own: 0.8 with an Alpha of 0.5 gives 0.4, which Keep then
    // treats as transparent.
    base.a *= BlockOrMaterialFloat(block, material, ShaderProperty::Alpha);
    const Color emission = BlockOrMaterialColor(block, material, ShaderProperty::EmissionColor, 0);
    // The instance's model matrix stays identity and depth stays 0 here; the callers and Keep fill
    // them in.
    MeshDraw draw{&mesh,
                  &material,
                  TextureOf(block, material),
                  {},
                  0.0f,
                  material.renderQueue,
                  owner.sortingOrder,
                  owner.GetInstanceID()};
    draw.instance.baseColor = base.ToVector4();
    draw.instance.emission = emission.ToVector4();
    draw.instance.params.x = BlockOrMaterialFloat(block, material, ShaderProperty::MaskPercent);
    return draw;
}

void DrawCollector::Keep(MeshDraw draw, const Vector3& depthPoint) {
    // An opaque material faded below alpha 1 moves to the transparent list too. Opaque draws keep
    // depth 0, since their sort does not use it.
    if (draw.material->surface == SurfaceType::Transparent || draw.instance.baseColor.a < 1.0f) {
        draw.depth = DepthOf(depthPoint);
        transparentMeshes_.push_back(draw);
    } else {
        opaque_.push_back(draw);
    }
}

// Mesh, material and texture are set once per batch, so they must match; colour, emission and mask
// are per instance and may differ. Draws with joints stay alone because a batch holds a single
// joint range. Comparing with the first of a run is enough, as the rest already equal it.
bool DrawCollector::Joins(const MeshDraw& first, const MeshDraw& next) {
    return first.material == next.material && first.mesh == next.mesh && first.texture == next.texture &&
           next.material->enableInstancing && first.jointCount == 0 && next.jointCount == 0;
}

void DrawCollector::AddMesh(const Mesh& mesh, const Material& material, const MaterialPropertyBlock& block,
                            const Matrix4x4& model, const RendererComponent& owner) {
    MeshDraw draw = MakeMeshDraw(mesh, material, block, owner);
    draw.instance.model = model;
    // Column 3 of the model matrix is its translation, so the object's origin decides its depth.
    Keep(draw, Vector3(model[3]));
}

void DrawCollector::AddSkinnedMesh(const Mesh& mesh, const Material& material,
                                   const MaterialPropertyBlock& block, const std::vector<Matrix4x4>& joints,
                                   const Bounds& worldBounds, const RendererComponent& owner) {
    MeshDraw draw = MakeMeshDraw(mesh, material, block, owner);
    // Read the offset before the insert below, or it would point past this draw's joints.
    draw.firstJoint = static_cast<std::uint32_t>(frame_.jointMatrices.size());
    draw.jointCount = static_cast<std::uint32_t>(joints.size());
    frame_.jointMatrices.insert(frame_.jointMatrices.end(), joints.begin(), joints.end());
    // The model matrix is left at identity, so the depth comes from the bounds instead of a
    // translation.
    Keep(draw, worldBounds.center);
}

void DrawCollector::AddGeometry(const Texture2D* texture, const std::vector<GeometryVertex>& vertices,
                                const std::vector<std::uint32_t>& indices, const RendererComponent& owner) {
    // Also keeps the average below from dividing by zero.
    if (vertices.empty() || indices.empty()) {
        return;
    }
    const auto first = static_cast<std::uint32_t>(frame_.vertices.size());
    Vector3 center(0.0f);
    for (const GeometryVertex& vertex : vertices) {
        center += vertex.position;
    }
    // One depth stands for the whole piece: the mean of its vertices. Large pieces that overlap in
    // depth are therefore ordered as wholes, not per triangle.
    center /= static_cast<float>(vertices.size());
    frame_.vertices.insert(frame_.vertices.end(), vertices.begin(), vertices.end());
    GeometryDraw draw{texture ? texture : Texture2D::White().get(),
                      static_cast<std::uint32_t>(scratchIndices_.size()),
                      static_cast<std::uint32_t>(indices.size()),
                      DepthOf(center),
                      owner.sortingOrder,
                      owner.GetInstanceID()};
    for (std::uint32_t index : indices) {
        // Rebased to the frame's array: with 100 vertices already there, local index 2 becomes
        // 102.
        scratchIndices_.push_back(first + index);
    }
    geometry_.push_back(draw);
}

// Decals keep no depth or owner; they are drawn in the order they were added.
void DrawCollector::AddGround(const GeometryVertex* vertices, std::size_t vertexCount,
                              const std::uint32_t* indices, std::size_t indexCount) {
    const auto first = static_cast<std::uint32_t>(frame_.vertices.size());
    frame_.vertices.insert(frame_.vertices.end(), vertices, vertices + vertexCount);
    for (std::size_t i = 0; i < indexCount; ++i) {
        groundIndices_.push_back(first + indices[i]);
    }
}

// Opaque meshes come first so that decals and transparent draws can be depth-tested against them
// and blend over them. The gathered lists are not cleared, so a second call would append
// everything again.
void DrawCollector::Finish(CameraPass& pass) {
    EmitOpaque(pass);
    EmitGround(pass);
    EmitTransparent(pass);
}

void DrawCollector::EmitGround(CameraPass& pass) {
    if (groundIndices_.empty()) {
        return;
    }
    // AddGround has already rebased the indices, so they go to the writer unchanged.
    GeometryWriter writer(frame_, pass);
    writer.SetTexture(GroundDecals::Texture().get());
    writer.AddIndices(groundIndices_.data(), groundIndices_.size());
}

// Emits a run as one batch; the run must not be empty, because its first draw supplies the shared
// values.
void DrawCollector::EmitMeshRun(CameraPass& pass, const std::vector<const MeshDraw*>& run) {
    MeshBatch batch;
    batch.mesh = run.front()->mesh;
    batch.material = run.front()->material;
    batch.texture = run.front()->texture;
    // Taken before the instances are appended: with 10 already in the frame, a run of 3 covers 10
    // to 12.
    batch.firstInstance = static_cast<std::uint32_t>(frame_.instances.size());
    batch.instanceCount = static_cast<std::uint32_t>(run.size());
    batch.firstJoint = run.front()->firstJoint;
    batch.jointCount = run.front()->jointCount;
    // The first draw speaks for all: joined draws share a material, and Keep has separated faded
    // draws from opaque ones.
    batch.transparent =
        run.front()->instance.baseColor.a < 1.0f || batch.material->surface == SurfaceType::Transparent;
    for (const MeshDraw* draw : run) {
        frame_.instances.push_back(draw->instance);
        // One masked instance marks the whole batch; instances left at 1 still keep texels with v
        // up to 1.
        batch.masked = batch.masked || draw->instance.params.x < 1.0f;
    }
    // The size before the push_back below is the index the batch is about to get.
    pass.commands.push_back({DrawCommand::Kind::Mesh, static_cast<std::uint32_t>(frame_.meshBatches.size())});
    frame_.meshBatches.push_back(batch);
}

void DrawCollector::EmitOpaque(CameraPass& pass) {
    // Sorts pointers rather than whole draws; they stay valid because opaque_ does not change
    // while emitting.
    std::vector<const MeshDraw*> sorted;
    sorted.reserve(opaque_.size());
    for (const MeshDraw& draw : opaque_) {
        sorted.push_back(&draw);
    }
    // The queue decides first; the next fields put equal draws side by side, so the loop below
    // finds each group as one run. The owner's id settles ties, so the order does not depend on
    // the order of adding.
    const auto key = [](const MeshDraw* draw) {
        return std::tuple(draw->queue, draw->material->shader, draw->material->id(), draw->mesh->id(),
                          draw->texture->id(), draw->owner);
    };
    std::sort(sorted.begin(), sorted.end(),
              [&](const MeshDraw* a, const MeshDraw* b) { return key(a) < key(b); });
    std::vector<const MeshDraw*> run;
    // Sorted draws A, A, B give the runs A A and B: a draw that does not join closes the run and
    // starts the next.
    for (const MeshDraw* draw : sorted) {
        const bool joins = !run.empty() && Joins(*run.front(), *draw);
        if (!run.empty() && !joins) {
            EmitMeshRun(pass, run);
            run.clear();
        }
        run.push_back(draw);
    }
    // The loop emits a run only when another follows, so the last one is left for here.
    if (!run.empty()) {
        EmitMeshRun(pass, run);
    }
}

void DrawCollector::EmitTransparent(CameraPass& pass) {
    std::vector<TransparentItem> items;
    items.reserve(transparentMeshes_.size() + geometry_.size());
    for (std::size_t i = 0; i < transparentMeshes_.size(); ++i) {
        const MeshDraw& draw = transparentMeshes_[i];
        items.push_back({true, i, draw.queue, draw.order, draw.depth, draw.owner});
    }
    for (std::size_t i = 0; i < geometry_.size(); ++i) {
        const GeometryDraw& draw = geometry_[i];
        // Geometry sorts with queue 0, so it comes before any mesh of a positive queue, however
        // near or far. Depth counts only within equal queue and order.
        items.push_back({false, i, 0, draw.order, draw.depth, draw.owner});
    }
    // Depth is negated to put far items first: depths 8 and 3 compare as -8 and -3.
    std::sort(items.begin(), items.end(), [](const TransparentItem& a, const TransparentItem& b) {
        return std::tuple(a.queue, a.order, -a.depth, a.owner) <
               std::tuple(b.queue, b.order, -b.depth, b.owner);
    });
    GeometryWriter writer(frame_, pass);
    std::vector<const MeshDraw*> run;
    // Must run before any geometry is written and once after the loop, or pending meshes would be
    // drawn too late or not at all.
    const auto flush = [&] {
        if (!run.empty()) {
            EmitMeshRun(pass, run);
            run.clear();
        }
    };
    for (const TransparentItem& item : items) {
        if (item.isMesh) {
            const MeshDraw& draw = transparentMeshes_[item.index];
            // Only neighbours in the sorted order may join; merging across another item would
            // break the back-to-front order. Instances keep that order inside the batch.
            const bool joins = !run.empty() && Joins(*run.front(), draw);
            if (!joins) {
                flush();
            }
            run.push_back(&draw);
            continue;
        }
        flush();
        const GeometryDraw& draw = geometry_[item.index];
        writer.SetTexture(draw.texture);
        // firstIndex points into scratchIndices_, whose entries already refer to the frame's
        // vertices.
        writer.AddIndices(scratchIndices_.data() + draw.firstIndex, draw.indexCount);
    }
    flush();
}

}  // namespace Engine
