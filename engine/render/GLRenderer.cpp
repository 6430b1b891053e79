/*
 * Plays a FrameDrawList through OpenGL. Draw notes the caller's framebuffer, frees what was
 * released, uploads the frame's instances, vertices and indices in one go, and then runs the
 * passes, whose commands lead to DrawMeshBatch or DrawGeometryBatch. Meshes and textures are
 * uploaded when first drawn and again when their version changes, in maps keyed by their ids. GL
 * state persists between calls, so steps here set what they depend on, and a current GL context is
 * needed throughout, including the destructor.
 */
#include "engine/render/GLRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/platform/Debug.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/GpuResources.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"

namespace Engine {

namespace {

// Layout of the mesh vertex buffer. Upload describes these fields as attributes 0 to 3, so a
// change here needs the matching pointer there.
struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Vector4 color;
};

// GL takes offsets into a bound buffer through a pointer parameter.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

GLsizei Size(std::size_t value) {
    return static_cast<GLsizei>(value);
}

// Positions decide the vertex count, and missing entries in the other arrays are filled in per
// vertex. With 4 positions and 2 normals, vertices 2 and 3 get the up vector; missing uvs become
// zero and missing colours white.
std::vector<MeshVertex> Interleave(const Mesh& mesh) {
    std::vector<MeshVertex> vertices(mesh.vertices().size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = mesh.vertices()[i];
        vertices[i].normal = i < mesh.normals().size() ? mesh.normals()[i] : Vectors::up;
        vertices[i].uv = i < mesh.uv().size() ? mesh.uv()[i] : Vector2(0.0f);
        vertices[i].color = i < mesh.colors().size() ? mesh.colors()[i].ToVector4() : Vector4(1.0f);
    }
    return vertices;
}

void SetViewport(const Rect& rect) {
    glViewport(static_cast<GLint>(rect.x), static_cast<GLint>(rect.y),
               Size(static_cast<std::size_t>(rect.width)), Size(static_cast<std::size_t>(rect.height)));
}

// Negative sizes become 0, which clips everything away, because glScissor rejects them with an
// error and would keep the old rectangle.
void SetScissor(const Rect& rect) {
    glScissor(static_cast<GLint>(rect.x), static_cast<GLint>(rect.y),
              static_cast<GLsizei>(rect.width > 0.0f ? rect.width : 0.0f),
              static_cast<GLsizei>(rect.height > 0.0f ? rect.height : 0.0f));
}

}  // namespace

GLRenderer::GLRenderer() {
    for (int lit = 0; lit < 2; ++lit) {
        for (int masked = 0; masked < 2; ++masked) {
            // DrawMeshBatch computes the same index: 0 is unlit, 1 unlit masked, 2 lit, 3 lit
            // masked.
            MeshProgram& entry = meshPrograms_[lit * 2 + masked];
            entry.program = std::make_unique<GLProgram>(BuiltinShaders::MeshVertex(),
                                                        BuiltinShaders::MeshFragment(lit != 0, masked != 0));
            const GLProgram& program = *entry.program;
            entry.viewProjection = program.Uniform("u_viewProjection");
            entry.texture = program.Uniform("u_texture");
            entry.ambient = program.Uniform("u_ambient");
            entry.lightCount = program.Uniform("u_lightCount");
            entry.lightDirection = program.Uniform("u_lightDirection");
            entry.lightColor = program.Uniform("u_lightColor");
        }
    }
    // The order has to match the slots chosen in DrawGeometryBatch: 0 Unlit, 1 DotsPattern, 2
    // Grayscale.
    const ShaderKind geometryKinds[3] = {ShaderKind::Unlit, ShaderKind::DotsPattern, ShaderKind::Grayscale};
    for (int i = 0; i < 3; ++i) {
        GeometryProgram& entry = geometryPrograms_[i];
        entry.program = std::make_unique<GLProgram>(BuiltinShaders::GeometryVertex(),
                                                    BuiltinShaders::GeometryFragment(geometryKinds[i]));
        entry.viewProjection = entry.program->Uniform("u_viewProjection");
        entry.texture = entry.program->Uniform("u_texture");
        entry.baseColor = entry.program->Uniform("u_baseColor");
        entry.dotsColor = entry.program->Uniform("u_dotsColor");
        entry.dotsOffset = entry.program->Uniform("u_dotsOffset");
        entry.dotsSize = entry.program->Uniform("u_dotsSize");
    }

    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &geometryVao_);
    glGenBuffers(1, &geometryVertices_);
    glGenBuffers(1, &geometryIndices_);
    glBindVertexArray(geometryVao_);
    glBindBuffer(GL_ARRAY_BUFFER, geometryVertices_);
    // The vertex array records this index buffer binding, so binding geometryVao_ later is enough
    // to reach the indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometryIndices_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GeometryVertex),
                          Offset(offsetof(GeometryVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GeometryVertex),
                          Offset(offsetof(GeometryVertex, uv)));
    glEnableVertexAttribArray(2);
    // The four colour bytes are normalized, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GeometryVertex),
                          Offset(offsetof(GeometryVertex, color)));
    // Unbinding keeps later index buffer bindings from altering this vertex array.
    glBindVertexArray(0);
    GpuResources::SetTracking(true);
}

GLRenderer::~GLRenderer() {
    GpuResources::SetTracking(false);
    for (auto& [id, mesh] : meshes_) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
    }
    for (auto& [id, texture] : textures_) {
        glDeleteTextures(1, &texture.texture);
    }
    // FreeTarget erases the entry, which would break a range-for, so the loop takes the first one
    // until the map is empty. The id is passed by value and outlives the erased key.
    while (!targets_.empty()) {
        FreeTarget(targets_.begin()->first);
    }
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &geometryVao_);
    glDeleteBuffers(1, &geometryVertices_);
    glDeleteBuffers(1, &geometryIndices_);
}

// Drops the GL objects of meshes and textures that GpuResources reports as released. Ids that were
// never drawn have no entry and are skipped.
void GLRenderer::FreeReleased() {
    for (const GpuResources::Entry& entry : GpuResources::TakeReleased()) {
        if (entry.kind == GpuResources::Kind::Mesh) {
            if (auto it = meshes_.find(entry.id); it != meshes_.end()) {
                glDeleteVertexArrays(1, &it->second.vao);
                glDeleteBuffers(1, &it->second.vertexBuffer);
                glDeleteBuffers(1, &it->second.indexBuffer);
                meshes_.erase(it);
            }
        } else if (auto it = textures_.find(entry.id); it != textures_.end()) {
            glDeleteTextures(1, &it->second.texture);
            textures_.erase(it);
            // A render texture has a framebuffer and depth buffer besides its colour texture; for
            // plain textures this finds nothing.
            FreeTarget(entry.id);
        }
    }
}

// Returns the GL copy of a mesh, refreshed if its version differs. The vertex array and attribute
// layout are set up once; later versions only replace the contents of the same buffers, so the
// recorded pointers stay valid.
GLRenderer::GpuMesh& GLRenderer::Upload(const Mesh& mesh) {
    GpuMesh& gpu = meshes_[mesh.id()];
    if (gpu.vao != 0 && gpu.version == mesh.version()) {
        return gpu;
    }
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        const GLsizei stride = sizeof(MeshVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, color)));
        // Locations 4 to 10 carry per-instance data, and a divisor of 1 advances them once per
        // instance. Their pointers are left to BindInstances, since they depend on the batch.
        for (GLuint location = 4; location <= 10; ++location) {
            glEnableVertexAttribArray(location);
            glVertexAttribDivisor(location, 1);
        }
    } else {
        // This also restores the mesh's index buffer. The GL_ARRAY_BUFFER binding is not part of a
        // vertex array, so the vertex buffer has to be bound separately.
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    }
    const std::vector<MeshVertex> vertices = Interleave(mesh);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(std::uint32_t)),
                 mesh.triangles().data(), GL_STATIC_DRAW);
    gpu.indexCount = Size(mesh.triangles().size());
    gpu.version = mesh.version();
    return gpu;
}

// Leaves the texture bound on each path, which the draw functions rely on.
GLuint GLRenderer::Upload(const Texture2D& texture) {
    GpuTexture& gpu = textures_[texture.id()];
    if (texture.isRenderTarget()) {
        return AllocateTarget(texture, gpu);
    }
    if (gpu.texture != 0 && gpu.version == texture.version()) {
        glBindTexture(GL_TEXTURE_2D, gpu.texture);
        return gpu.texture;
    }
    if (gpu.texture == 0) {
        glGenTextures(1, &gpu.texture);
    }
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    // Filter and wrap modes are applied only along with new pixels. Neither filter uses mipmaps,
    // because only level 0 is supplied and GL's default minification filter would treat the
    // texture as incomplete.
    const GLint filter = texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
    gpu.version = texture.version();
    return gpu.texture;
}

// A render texture's storage (and its framebuffer with a depth buffer) follows the texture's size.
GLuint GLRenderer::AllocateTarget(const Texture2D& texture, GpuTexture& gpu) {
    GpuTarget& target = targets_[texture.id()];
    if (gpu.texture == 0) {
        glGenTextures(1, &gpu.texture);
    }
    // Bound before the size check, so a target that is already the right size is still ready for
    // sampling.
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    if (target.width == texture.width() && target.height == texture.height()) {
        return gpu.texture;
    }
    target.width = texture.width();
    target.height = texture.height();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Storage is filled with transparent black, so a target sampled before anything was drawn into
    // it shows nothing instead of undefined memory. A resize therefore also loses the old picture.
    const std::vector<Color32> clear(
        static_cast<std::size_t>(target.width) * static_cast<std::size_t>(target.height),
        Color32(0, 0, 0, 0));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width, target.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 clear.data());
    // The framebuffer and depth buffer are created once; a resize keeps their names and gives them
    // new storage.
    if (target.framebuffer == 0) {
        glGenFramebuffers(1, &target.framebuffer);
        glGenRenderbuffers(1, &target.depth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width, target.height);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    // An incomplete framebuffer is only reported; the frame goes on.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Debug::LogError(Format("The render texture {0} cannot be drawn into", texture.name()));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screenFramebuffer_));
    return gpu.texture;
}

// Removes the framebuffer and depth buffer alone. The colour texture belongs to textures_ and is
// deleted by the callers.
void GLRenderer::FreeTarget(std::uint64_t id) {
    if (auto it = targets_.find(id); it != targets_.end()) {
        glDeleteFramebuffers(1, &it->second.framebuffer);
        glDeleteRenderbuffers(1, &it->second.depth);
        targets_.erase(it);
    }
}

void GLRenderer::BindFramebuffer(const RenderTexture* target) {
    if (!target) {
        // The screen is whichever framebuffer was bound when Draw began, which need not be 0.
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screenFramebuffer_));
        return;
    }
    // Upload creates or resizes the target if needed and may leave the screen's framebuffer bound,
    // so the target is bound after it.
    Upload(*target);
    glBindFramebuffer(GL_FRAMEBUFFER, targets_[target->id()].framebuffer);
}

// Reads a whole render texture and leaves the screen's framebuffer bound.
std::vector<Color32> GLRenderer::ReadPixels(const RenderTexture& texture) {
    BindFramebuffer(&texture);
    std::vector<Color32> pixels = ReadPixels(0, 0, texture.width(), texture.height());
    BindFramebuffer(nullptr);
    return pixels;
}

void GLRenderer::UploadFrameBuffers(const FrameDrawList& frame) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto instanceBytes = static_cast<GLsizeiptr>(frame.instances.size() * sizeof(MeshInstance));
    // Allocating with null first lets the driver hand out fresh storage instead of waiting until
    // the GPU has finished with the previous frame's data.
    glBufferData(GL_ARRAY_BUFFER, instanceBytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, instanceBytes, frame.instances.data());

    // Must be bound before the index upload below, because GL_ELEMENT_ARRAY_BUFFER refers to the
    // bound vertex array's buffer.
    glBindVertexArray(geometryVao_);
    glBindBuffer(GL_ARRAY_BUFFER, geometryVertices_);
    const auto vertexBytes = static_cast<GLsizeiptr>(frame.vertices.size() * sizeof(GeometryVertex));
    glBufferData(GL_ARRAY_BUFFER, vertexBytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, frame.vertices.data());
    const auto indexBytes = static_cast<GLsizeiptr>(frame.indices.size() * sizeof(std::uint32_t));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, frame.indices.data());
    glBindVertexArray(0);
}

// Clears the screen to black unless the first pass drawn to it clears colour and depth over its
// full size. For example, a first camera covering only the left 960 of 1920 pixels would leave the
// right half with old contents. Passes into render textures do not count.
void GLRenderer::ClearScreenIfUncovered(const FrameDrawList& frame) {
    const auto first = std::find_if(frame.passes.begin(), frame.passes.end(),
                                    [](const CameraPass& pass) { return pass.target == nullptr; });
    const bool covered = first != frame.passes.end() && first->clearColor && first->clearDepth &&
                         first->viewport == Rect(0.0f, 0.0f, static_cast<float>(frame.screenSize.x),
                                                 static_cast<float>(frame.screenSize.y));
    if (covered) {
        return;
    }
    // glClear obeys the scissor test and the depth mask, and the last batch of the previous frame
    // may have left either one restricting it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GLRenderer::Draw(const FrameDrawList& frame) {
    // Has to be read before anything binds another framebuffer, since BindFramebuffer and
    // AllocateTarget return to this one.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screenFramebuffer_);
    FreeReleased();
    UploadFrameBuffers(frame);
    ClearScreenIfUncovered(frame);
    glActiveTexture(GL_TEXTURE0);
    // Triangles wound clockwise on screen count as front faces, which decides what culling removes
    // in DrawMeshBatch.
    glFrontFace(GL_CW);
    // Alpha has its own source factor of one so that it adds up as coverage: drawing alpha 0.5
    // over 0 stores 0.5, where the colour factors would store 0.25. Render textures keep usable
    // alpha this way.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Fragments at equal depth pass, so something drawn later on the same plane still appears.
    glDepthFunc(GL_LEQUAL);
    // The remembered pointers refer to passes of an earlier frame. A new pass may sit at the same
    // address with other values, so they cannot be compared across frames.
    for (auto& pass : uniformsPass_) {
        pass = nullptr;
    }
    for (const CameraPass& pass : frame.passes) {
        DrawPass(frame, pass);
    }
    // Gives the caller back the framebuffer it had bound.
    BindFramebuffer(nullptr);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    drewSinceSwap_ = true;
}

// Clears the pass's own rectangle and then runs its commands in list order, which blending depends
// on.
void GLRenderer::DrawPass(const FrameDrawList& frame, const CameraPass& pass) {
    BindFramebuffer(pass.target);
    SetViewport(pass.viewport);
    if (pass.clearColor || pass.clearDepth) {
        // glClear ignores the viewport, so the scissor confines the clear to it and other cameras'
        // areas survive.
        glEnable(GL_SCISSOR_TEST);
        SetScissor(pass.viewport);
        glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
        // A transparent or geometry batch before this leaves depth writes off, and the depth clear
        // would then do nothing.
        glDepthMask(GL_TRUE);
        glClear((pass.clearColor ? GL_COLOR_BUFFER_BIT : 0u) | (pass.clearDepth ? GL_DEPTH_BUFFER_BIT : 0u));
        glDisable(GL_SCISSOR_TEST);
    }
    const Matrix4x4 viewProjection = pass.projection * pass.view;
    for (const DrawCommand& command : pass.commands) {
        if (command.kind == DrawCommand::Kind::Mesh) {
            DrawMeshBatch(frame.meshBatches[command.index], pass, viewProjection);
        } else {
            DrawGeometryBatch(frame.geometryBatches[command.index], viewProjection, frame.unscaledTime);
        }
    }
}

// Points attributes 4 to 10 at the batch's part of the shared instance buffer. Moving the pointers
// selects the first instance, so the draw call needs no base instance. They are stored in the
// bound vertex array, so the mesh's must be bound first.
void GLRenderer::BindInstances(std::uint32_t firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t base = firstInstance * sizeof(MeshInstance);
    const GLsizei stride = sizeof(MeshInstance);
    // A matrix attribute takes one location per column, here 4 to 7. Column 2 starts two Vector4
    // sizes into the model matrix.
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(base + offsetof(MeshInstance, model) + column * sizeof(Vector4)));
    }
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, baseColor)));
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, emission)));
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, params)));
}

void GLRenderer::DrawMeshBatch(const MeshBatch& batch, const CameraPass& pass,
                               const Matrix4x4& viewProjection) {
    const int slot = (batch.material->shader == ShaderKind::Lit ? 2 : 0) + (batch.masked ? 1 : 0);
    MeshProgram& program = meshPrograms_[slot];
    glUseProgram(program.program->id());
    // A program keeps its uniforms between draws, so the camera and light values are sent only for
    // its first batch in a pass.
    if (uniformsPass_[slot] != &pass) {
        uniformsPass_[slot] = &pass;
        glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
        glUniform1i(program.texture, 0);
        glUniform3fv(program.ambient, 1, &pass.ambient[0]);
        glUniform1i(program.lightCount, static_cast<GLint>(pass.lights.size()));
        for (std::size_t i = 0; i < pass.lights.size(); ++i) {
            glUniform3fv(program.lightDirection + static_cast<GLint>(i), 1, &pass.lights[i].direction[0]);
            glUniform3fv(program.lightColor + static_cast<GLint>(i), 1, &pass.lights[i].color[0]);
        }
    }
    const GpuMesh& gpu = Upload(*batch.mesh);
    Upload(*batch.texture);
    // Bound after the uploads, because Upload returns early for an unchanged mesh without binding
    // its vertex array.
    glBindVertexArray(gpu.vao);
    BindInstances(batch.firstInstance);
    glEnable(GL_DEPTH_TEST);
    if (batch.material->doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    // Transparent batches still test depth, so opaque objects hide them, but they do not write it
    // and cannot cut out other transparent surfaces behind them.
    if (batch.transparent) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            Size(batch.instanceCount));
}

void GLRenderer::SetMaterialUniforms(const GeometryProgram& program, const Material& material, double time) {
    const Vector4 base = material.color().ToVector4();
    const Vector4 dots = material.GetColor("_DotsColor").ToVector4();
    const Vector4 speed = material.GetVector("_MovingSpeed");
    // The offset wraps at whole cells on the CPU, in double, so a long session keeps it precise.
    const Vector2 offset(static_cast<float>(std::fmod(static_cast<double>(speed.x) * time, 1.0)),
                         static_cast<float>(std::fmod(static_cast<double>(speed.y) * time, 1.0)));
    const float size = material.GetFloat("_DotsSize");
    glUniform4fv(program.baseColor, 1, &base[0]);
    glUniform4fv(program.dotsColor, 1, &dots[0]);
    glUniform2fv(program.dotsOffset, 1, &offset[0]);
    // A size of zero or less is replaced by 48.
    glUniform1f(program.dotsSize, size > 0.0f ? size : 48.0f);
}

// Draws one range of the frame's shared vertex and index buffers. A batch without a material uses
// the Unlit program.
void GLRenderer::DrawGeometryBatch(const GeometryBatch& batch, const Matrix4x4& viewProjection, double time) {
    const ShaderKind kind = batch.material ? batch.material->shader : ShaderKind::Unlit;
    const int slot = kind == ShaderKind::DotsPattern ? 1 : kind == ShaderKind::Grayscale ? 2 : 0;
    const GeometryProgram& program = geometryPrograms_[slot];
    glUseProgram(program.program->id());
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform1i(program.texture, 0);
    if (batch.material) {
        SetMaterialUniforms(program, *batch.material, time);
    }
    Upload(*batch.texture);
    glBindVertexArray(geometryVao_);
    // Both windings are drawn, so mirrored or flipped geometry stays visible.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Geometry never writes depth; among such batches the later command ends up on top, even when
    // the depth test lets scene objects cover them.
    glDepthMask(GL_FALSE);
    if (batch.depthTest) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    if (batch.scissor) {
        glEnable(GL_SCISSOR_TEST);
        SetScissor(*batch.scissor);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    // The offset is in bytes: firstIndex 300 with 4-byte indices starts at byte 1200.
    glDrawElements(GL_TRIANGLES, Size(batch.indexCount), GL_UNSIGNED_INT,
                   Offset(batch.firstIndex * sizeof(std::uint32_t)));
}

// Reads from the framebuffer that is bound at the time, bottom row first. An empty area gives an
// empty vector.
std::vector<Color32> GLRenderer::ReadPixels(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Pixels are 4 bytes, so rows are already aligned and arrive without padding, matching the
    // vector's size.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Depends on the screen's framebuffer being bound, as Draw leaves it, and has to run before the
// swap, after which the back buffer's contents are undefined.
bool GLRenderer::Screenshot(const std::string& path) {
    const Vector2Int size = Window::size();
    std::vector<Color32> pixels = ReadPixels(0, 0, size.x, size.y);
    for (Color32& pixel : pixels) {
        pixel.a = 255;  // the framebuffer's alpha is blending residue, not transparency
    }
    return ImageFile::WritePng(path, size.x, size.y, pixels);
}

// Without a Draw since the last swap the back buffer holds undefined contents, so it is cleared to
// black. The flag is then reset for the next frame.
void GLRenderer::BeforeSwap() {
    if (!drewSinceSwap_) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    drewSinceSwap_ = false;
}

}  // namespace Engine
