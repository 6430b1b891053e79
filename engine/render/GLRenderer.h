#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"

namespace Engine {

// Draws frames with OpenGL 3.3 core into the current context's default framebuffer. Needs the context
// current for its whole life (Window creates and installs it).
class GLRenderer : public Renderer {
public:
    GLRenderer();
    ~GLRenderer() override;

    bool isHeadless() const override { return false; }
    bool Screenshot(const std::string& path) override;
    std::vector<Color32> ReadPixels(int x, int y, int width, int height) override;
    void BeforeSwap() override;

protected:
    void Draw(const FrameDrawList& frame) override;

private:
    struct GpuMesh {
        GLuint vao = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLuint skinBuffer = 0;  // joints and weights of a skinned mesh
        GLsizei indexCount = 0;
        std::uint64_t version = 0;
    };
    struct GpuTexture {
        GLuint texture = 0;
        std::uint64_t version = 0;
    };
    struct MeshProgram {
        std::unique_ptr<GLProgram> program;
        GLint viewProjection = -1;
        GLint texture = -1;
        GLint ambient = -1;
        GLint lightCount = -1;
        GLint lightDirection = -1;
        GLint lightColor = -1;
        GLint joints = -1;
    };

    void FreeReleased();
    GpuMesh& Upload(const Mesh& mesh);
    GLuint Upload(const Texture2D& texture);
    void UploadFrameBuffers(const FrameDrawList& frame);
    void ClearScreenIfUncovered(const FrameDrawList& frame);
    void DrawPass(const FrameDrawList& frame, const CameraPass& pass);
    void DrawMeshBatch(const FrameDrawList& frame, const MeshBatch& batch, const CameraPass& pass,
                       const Matrix4x4& viewProjection);
    void DrawGeometryBatch(const GeometryBatch& batch, const Matrix4x4& viewProjection);
    void BindInstances(std::uint32_t firstInstance);
    void UploadSkin(GpuMesh& gpu, const Mesh& mesh);

    MeshProgram meshPrograms_[8];  // [skinned][lit][masked]
    std::unique_ptr<GLProgram> geometryProgram_;
    GLint geometryViewProjection_ = -1;
    GLint geometryTexture_ = -1;
    GLuint instanceBuffer_ = 0;
    GLuint geometryVao_ = 0;
    GLuint geometryVertices_ = 0;
    GLuint geometryIndices_ = 0;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
    const CameraPass* uniformsPass_[8] = {};
    bool drewSinceSwap_ = false;
};

}  // namespace Engine
