/*
 * Checks that validating an elite look drops each mesh pair with a missing part, and that the pair
 * left over swaps its filter's mesh both ways.
 */
#include <gtest/gtest.h>

#include "enemies/EliteCase.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace {

using Lumaris::Ironpact::EliteCase;
using Lumaris::Ironpact::SimpleMeshPair;

TEST(EliteCaseTest, AdjacentBrokenPairsAreAllDroppedAndTheRestSwap) {
    Engine::TestWorld world;
    auto plain = Engine::Mesh::GetPrimitive(Engine::PrimitiveType::Cube);
    auto armour = Engine::Mesh::GetPrimitive(Engine::PrimitiveType::Sphere);
    auto* filter = Engine::GameObject::Create("Body")->AddComponent<Engine::MeshFilter>();

    EliteCase look;
    // The broken pairs lack the elite mesh, the filter and the regular mesh in turn. The first two
    // are neighbours, so a loop that skips the element after an erased one would keep the second.
    look.simplePairs = {SimpleMeshPair{filter, plain, nullptr}, SimpleMeshPair{nullptr, plain, armour},
                        SimpleMeshPair{filter, plain, armour}, SimpleMeshPair{filter, nullptr, armour}};
    look.Validate();
    ASSERT_EQ(look.simplePairs.size(), 1u);
    EXPECT_EQ(world.Log().CountContaining(EliteCase::NOT_CONFIGURED_ERROR), 3);

    look.SetElite();
    EXPECT_EQ(filter->sharedMesh(), armour);
    look.SetRegular();
    EXPECT_EQ(filter->sharedMesh(), plain);
}

}  // namespace
