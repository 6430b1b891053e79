#pragma once

#include <memory>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class DrawCollector;

// Base of everything that draws itself into the scene (mesh, sprite, line and text renderers): its
// materials, an optional property block and a sorting order.
class RendererComponent : public Behaviour {
public:
    ~RendererComponent() override;

    // The material shared with other renderers (first slot).
    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of its material, made on first use (changes affect only this renderer).
    Material* material();

    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    // Copies the renderer's block into `block` (empty when none was set).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return propertyBlock_; }

    int sortingOrder = 0;

    // The base colour (_BaseColor or _Color, the block's over the material's) with _Alpha applied, and
    // the main texture: what 2D renderers (lines, trails, text) tint and sample with.
    Color tintColor() const;
    const Texture2D* tintTexture() const;

    // Whether some camera's view and culling mask held this renderer in the last frame built. The null
    // renderer builds the same frames, so headless runs get the same answers.
    bool isVisible() const;

    // World-space bounds of what is drawn (used for culling and transparent sorting).
    virtual Bounds bounds() const = 0;
    // Adds this renderer's draws for one camera.
    virtual void Collect(DrawCollector& collector) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    RendererComponent();

private:
    friend class RenderRegistry;
    friend class FrameBuilder;
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownsMaterial_ = false;
    MaterialPropertyBlock propertyBlock_;
    std::size_t registryIndex_ = 0;
    bool registered_ = false;
    std::uint64_t seenInFrame_ = 0;  // FrameBuilder::framesBuilt() of the last frame that saw it
};

}  // namespace Engine
