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
    std::vector<Color32> ReadPixels(const RenderTexture& texture) override;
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
    struct GpuTarget {
        GLuint framebuffer = 0;
        GLuint depth = 0;
        int width = 0;
        int height = 0;
    };
    struct GeometryProgram {
        std::unique_ptr<GLProgram> program;
        GLint viewProjection = -1;
        GLint texture = -1;
        GLint baseColor = -1;
        GLint dotsColor = -1;
        GLint dotsOffset = -1;
        GLint dotsSize = -1;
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
    GLuint AllocateTarget(const Texture2D& texture, GpuTexture& gpu);
    void BindFramebuffer(const RenderTexture* target);
    void FreeTarget(std::uint64_t id);
    void SetMaterialUniforms(const GeometryProgram& program, const Material& material, double time);
    void UploadFrameBuffers(const FrameDrawList& frame);
    void ClearScreenIfUncovered(const FrameDrawList& frame);
    void DrawPass(const FrameDrawList& frame, const CameraPass& pass);
    void DrawMeshBatch(const FrameDrawList& frame, const MeshBatch& batch, const CameraPass& pass,
                       const Matrix4x4& viewProjection);
    void DrawGeometryBatch(const GeometryBatch& batch, const Matrix4x4& viewProjection, double time);
    void BindInstances(std::uint32_t firstInstance);
    void UploadSkin(GpuMesh& gpu, const Mesh& mesh);

    MeshProgram meshPrograms_[8];          // [skinned][lit][masked]
    GeometryProgram geometryPrograms_[3];  // plain, dots pattern, grayscale
    GLuint instanceBuffer_ = 0;
    GLuint geometryVao_ = 0;
    GLuint geometryVertices_ = 0;
    GLuint geometryIndices_ = 0;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
    std::unordered_map<std::uint64_t, GpuTarget> targets_;  // by texture id
    GLint screenFramebuffer_ = 0;
    const CameraPass* uniformsPass_[8] = {};
    bool drewSinceSwap_ = false;
};

}  // namespace Engine
