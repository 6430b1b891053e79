#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TweenWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "presentation/tween/CameraTweenCases.h"
#include "presentation/tween/MaterialTweenCases.h"
#include "presentation/tween/RendererTweenCases.h"
#include "presentation/tween/SpriteRendererTweenCases.h"
#include "presentation/tween/TextTweenCases.h"

namespace Lumaris {
namespace {

using Engine::Color;
using Engine::GameObject;

// One family operation over 1 s, linear: `start` begins it on a fresh object and returns a reader of
// the animated value; the reader must give `values` after 0, 1, 2, 3 and 4 quarter-second frames.
struct FamilyCase {
    std::string name;
    std::function<std::function<float()>(GameObject&)> start;
    std::vector<float> values;
};

const std::vector<FamilyCase>& FamilyCases() {
    static const std::vector<FamilyCase> cases = {
        {"camera orthographic size",
         [](GameObject& o) {
             auto* camera = o.AddComponent<Engine::Camera>();
             camera->orthographicSize = 5.0f;
             CameraTweenCases::DOSize(camera, 9.0f, 1.0f);
             return [camera] { return camera->orthographicSize; };
         },
         {5.0f, 6.0f, 7.0f, 8.0f, 9.0f}},
        {"camera field of view",
         [](GameObject& o) {
             auto* camera = o.AddComponent<Engine::Camera>();
             camera->fieldOfView = 60.0f;
             CameraTweenCases::DOFieldOfView(camera, 100.0f, 1.0f);
             return [camera] { return camera->fieldOfView; };
         },
         {60.0f, 70.0f, 80.0f, 90.0f, 100.0f}},
        {"sprite colour",
         [](GameObject& o) {
             auto* sprite = o.AddComponent<Engine::SpriteRenderer>();
             SpriteRendererTweenCases::DOColor(sprite, Color(0.0f, 1.0f, 1.0f, 1.0f), 1.0f);
             return [sprite] { return sprite->color.r; };
         },
         {1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
        {"sprite fade",
         [](GameObject& o) {
             auto* sprite = o.AddComponent<Engine::SpriteRenderer>();
             SpriteRendererTweenCases::DOFade(sprite, 0.0f, 1.0f);
             return [sprite] { return sprite->color.a; };
         },
         {1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
        {"text mesh font size truncates",
         [](GameObject& o) {
             auto* text = o.AddComponent<Engine::TextMesh>();
             text->fontSize = 10;
             TextTweenCases::DOFontSize(text, 13, 1.0f);
             return [text] { return static_cast<float>(text->fontSize); };
         },
         {10.0f, 10.0f, 11.0f, 12.0f, 13.0f}},
        {"text mesh fade",
         [](GameObject& o) {
             auto* text = o.AddComponent<Engine::TextMesh>();
             TextTweenCases::DOFade(text, 0.5f, 1.0f);
             return [text] { return text->color.a; };
         },
         {1.0f, 0.875f, 0.75f, 0.625f, 0.5f}},
        {"text mesh colour",
         [](GameObject& o) {
             auto* text = o.AddComponent<Engine::TextMesh>();
             TextTweenCases::DOColor(text, Color(1.0f, 0.0f, 1.0f, 1.0f), 1.0f);
             return [text] { return text->color.g; };
         },
         {1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
        {"material float",
         [](GameObject&) {
             auto material = std::make_shared<Engine::Material>();
             material->SetFloat("_MaskPercent", 1.0f);
             MaterialTweenCases::DoFloat(material, Engine::Material::PropertyToID("_MaskPercent"), 0.0f,
                                         1.0f);
             return [material] { return material->GetFloat("_MaskPercent"); };
         },
         {1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
        {"material colour",
         [](GameObject&) {
             auto material = std::make_shared<Engine::Material>();
             material->SetColor("_EmissionColor", Color::black);
             MaterialTweenCases::DOColor(material, Engine::ShaderProperty::EmissionColor, Color::white, 1.0f);
             return [material] { return material->GetColor("_EmissionColor").b; };
         },
         {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {"property block float",
         [](GameObject& o) {
             auto* renderer = o.AddComponent<Engine::MeshRenderer>();
             auto block = std::make_shared<Engine::MaterialPropertyBlock>();
             block->SetFloat("_Alpha", 0.0f);
             RendererTweenCases::DOPropertyBlockFloat(renderer, Engine::ShaderProperty::Alpha, block, 1.0f,
                                                      1.0f);
             return [renderer] { return renderer->propertyBlock().GetFloat(Engine::ShaderProperty::Alpha); };
         },
         {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    };
    return cases;
}

using RenderTweenCasesTest = TweenWorld;

TEST_F(RenderTweenCasesTest, EachFamilyEasesFromTheValueAtTheCallToItsExactEnd) {
    for (const FamilyCase& c : FamilyCases()) {
        GameObject* object = GameObject::Create(c.name);
        const std::function<float()> read = c.start(*object);
        for (std::size_t frame = 0; frame < c.values.size(); ++frame) {
            EXPECT_FLOAT_EQ(read(), c.values[frame]) << c.name << " after frame " << frame;
            Step();
        }
    }
}

TEST_F(RenderTweenCasesTest, AlphaTweensKeepColourChangedByOthersMeanwhile) {
    auto* sprite = GameObject::Create("Sprite")->AddComponent<Engine::SpriteRenderer>();
    sprite->color = Color(0.2f, 0.4f, 0.6f, 1.0f);
    SpriteRendererTweenCases::DOFade(sprite, 0.0f, 1.0f);
    Step(2);
    sprite->color.r = 0.9f;
    Step();
    EXPECT_FLOAT_EQ(sprite->color.r, 0.9f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.25f);
}

TEST_F(RenderTweenCasesTest, PropertyBlockStepsKeepTheRenderersOtherValuesAndUpdateTheCallersBlock) {
    auto* renderer = GameObject::Create("Mesh")->AddComponent<Engine::MeshRenderer>();
    Engine::MaterialPropertyBlock own;
    own.SetFloat(Engine::ShaderProperty::MaskPercent, 0.3f);
    renderer->SetPropertyBlock(own);
    auto block = std::make_shared<Engine::MaterialPropertyBlock>();
    block->SetColor(Engine::ShaderProperty::BaseColor, Color::white);
    RendererTweenCases::DOPropertyBlockColor(renderer, Engine::ShaderProperty::BaseColor, block, Color::black,
                                             1.0f);
    Step(2);
    EXPECT_FLOAT_EQ(renderer->propertyBlock().GetColor(Engine::ShaderProperty::BaseColor).r, 0.5f);
    EXPECT_FLOAT_EQ(renderer->propertyBlock().GetFloat(Engine::ShaderProperty::MaskPercent), 0.3f);
    EXPECT_FLOAT_EQ(block->GetColor(Engine::ShaderProperty::BaseColor).r, 0.5f);
}

TEST_F(RenderTweenCasesTest, DestroyedTargetStopsSilently) {
    GameObject* object = GameObject::Create("Camera");
    auto* camera = object->AddComponent<Engine::Camera>();
    bool completed = false;
    CameraTweenCases::DOSize(camera, 1.0f, 1.0f).OnComplete([&completed] { completed = true; });
    Step();
    Engine::Destroy(object);
    Step(4);
    EXPECT_FALSE(completed);
}

TEST_F(RenderTweenCasesTest, MissingTargetsGiveEmptyHandles) {
    EXPECT_TRUE(CameraTweenCases::DOSize(nullptr, 1.0f, 1.0f).IsEmpty());
    EXPECT_TRUE(MaterialTweenCases::DoFloat(nullptr, 1, 1.0f, 1.0f).IsEmpty());
    auto* renderer = GameObject::Create("Mesh")->AddComponent<Engine::MeshRenderer>();
    EXPECT_TRUE(RendererTweenCases::DOPropertyBlockFloat(renderer, 1, nullptr, 1.0f, 1.0f).IsEmpty());
}

}  // namespace
}  // namespace Lumaris
