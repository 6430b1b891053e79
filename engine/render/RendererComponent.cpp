/*
 * Registers a renderer with RenderRegistry while it is enabled and resolves which material, colour
 * and texture it draws with. The material list always keeps at least one non-null entry, which the
 * accessors rely on when they call front(). ownsMaterial_ records whether the first slot is
 * already a private copy.
 */
#include "engine/render/RendererComponent.h"

#include "engine/render/FrameBuilder.h"
#include "engine/render/RenderRegistry.h"

namespace Engine {

RendererComponent::RendererComponent()
    : materials_{std::make_shared<Material>(ShaderKind::Lit, "Default-Material")} {}

RendererComponent::~RendererComponent() {
    RenderRegistry::Remove(this);
}

void RendererComponent::OnEnable() {
    RenderRegistry::Add(this);
}
void RendererComponent::OnDisable() {
    RenderRegistry::Remove(this);
    seenInFrame_ = 0;
}

bool RendererComponent::isVisible() const {
    // Zero means not seen; without that test, a renderer would count as visible before the first
    // frame, when both numbers are 0.
    return seenInFrame_ != 0 && seenInFrame_ == FrameBuilder::framesBuilt();
}

const std::shared_ptr<Material>& RendererComponent::sharedMaterial() const {
    return materials_.front();
}

void RendererComponent::SetSharedMaterial(std::shared_ptr<Material> material) {
    materials_.front() = material ? std::move(material) : std::make_shared<Material>();
    ownsMaterial_ = false;
}

void RendererComponent::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    // Later slots move down: {A, null, B} becomes {A, B}.
    std::erase(materials, nullptr);
    if (materials.empty()) {
        materials.push_back(std::make_shared<Material>());
    }
    materials_ = std::move(materials);
    ownsMaterial_ = false;
}

Color RendererComponent::tintColor() const {
    const Material& shared = *materials_.front();
    Color color = shared.color();
    for (const int id : {ShaderProperty::BaseColor, ShaderProperty::Color}) {
        if (propertyBlock_.HasProperty(id)) {
            color = propertyBlock_.GetColor(id);
            break;
        }
    }
    const int alpha = ShaderProperty::Alpha;
    // Alpha multiplies the colour's own: 0.5 with an _Alpha of 0.5 gives 0.25.
    color.a *= propertyBlock_.HasProperty(alpha) ? propertyBlock_.GetFloat(alpha) : shared.GetFloat(alpha);
    return color;
}

const Texture2D* RendererComponent::tintTexture() const {
    for (const int id : {ShaderProperty::MainTex, ShaderProperty::BaseMap}) {
        if (auto texture = propertyBlock_.GetTexture(id)) {
            return texture.get();
        }
    }
    return materials_.front()->mainTexture().get();
}

Material* RendererComponent::material() {
    // Both setters clear the flag, so the next call here copies the newly assigned material
    // instead of editing the shared one.
    if (!ownsMaterial_) {
        materials_.front() = std::make_shared<Material>(*materials_.front());
        ownsMaterial_ = true;
    }
    return materials_.front().get();
}

}  // namespace Engine
