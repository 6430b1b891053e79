/*
 * Tests the pool that draws from several templates. A request without an index picks a template by
 * weight, while a request with an index goes straight to that template's list. Each list has its
 * own cap and its own numbering, although they share the pool's name. The random generator is
 * seeded before the weighted tests so that their draws repeat from run to run.
 */
#include "core/pool/PoolMultiple.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PoolTestWorld.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"

namespace PoolTest {
namespace {

using Lumaris::MultiPoolPrefab;
using Lumaris::PoolMultiple;

class PoolMultipleTest : public PoolTestWorld {
protected:
    std::vector<MultiPoolPrefab> CoinAndGem(int coinWeight, int gemWeight) {
        return {{Template("coin"), coinWeight, false}, {Template("gem"), gemWeight, false}};
    }

    // How many of `draws` weighted picks gave the second template. Each object is given back at once, so
    // each template's list keeps one object, taken by index first.
    int SecondTemplatePicks(PoolMultiple& pool, int draws) {
        Engine::GameObject* second = pool.GetPooledObject(1);
        second->SetActive(false);
        pool.GetPooledObject(0)->SetActive(false);
        int picks = 0;
        for (int i = 0; i < draws; ++i) {
            // Both lists have a free object at this point, so no pick needs to create one, and
            // comparing with `second` is enough to tell which template was chosen.
            Engine::GameObject* object = pool.GetPooledObject();
            picks += object == second ? 1 : 0;
            object->SetActive(false);
        }
        return picks;
    }
};

TEST_F(PoolMultipleTest, WeightedPicksFollowTheWeights) {
    Engine::Random::InitState(7);
    PoolMultiple pool(CoinAndGem(1, 3), "Loot", nullptr);
    const int picks = SecondTemplatePicks(pool, 4000);

    // Weight 3 out of 1 + 3 gives 0.75, about 3000 of 4000 draws. The tolerance admits 2880 to
    // 3120, more than four standard deviations (about 27 draws each) to either side.
    EXPECT_NEAR(picks / 4000.0, 0.75, 0.03);
}

TEST_F(PoolMultipleTest, AllZeroWeightsAlwaysPickTheFirstTemplate) {
    Engine::Random::InitState(7);
    PoolMultiple pool(CoinAndGem(0, 0), "Loot", nullptr);

    EXPECT_EQ(SecondTemplatePicks(pool, 200), 0);
}

TEST_F(PoolMultipleTest, EachTemplateListIsCappedAndNamedOnItsOwn) {
    PoolMultiple pool(PoolMultiple::Settings{CoinAndGem(1, 1), true, 2, nullptr, "Loot"});
    std::vector<std::string> names;
    // Index 0 is asked for three times against a cap of 2, so the third request gives nothing.
    // Index 1 then still succeeds and starts again at e0.
    for (int index : {0, 0, 0, 1}) {
        Engine::GameObject* object = pool.GetPooledObject(index);
        names.push_back(object ? object->name() : "none");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Loot e0", "Loot e1", "none", "Loot e0"}));
}

TEST_F(PoolMultipleTest, CreatePoolObjectsFillsEveryTemplate) {
    PoolMultiple pool(CoinAndGem(1, 1), "Loot", nullptr);
    pool.GetPooledObject(1);
    pool.CreatePoolObjects(3);
    // The object taken by index is still active here; returning it lets the count below, which
    // looks for inactive objects, include it.
    pool.ReturnToPoolEverything(false);

    int objects = 0;
    for (Engine::GameObject* object : Engine::SceneManager::GetActiveScene().GetAllGameObjects()) {
        objects += object->name().starts_with("Loot e") && !object->activeSelf() ? 1 : 0;
    }
    // Two templates with 3 objects each make 6. The gem taken beforehand counts toward its
    // template's 3, otherwise there would be 7.
    EXPECT_EQ(objects, 6);
}

TEST_F(PoolMultipleTest, FaultyTemplateListsGiveNothing) {
    struct Case {
        std::vector<MultiPoolPrefab> prefabs;
        int index;
        std::string error;
    };
    // Two templates have the indices 0 and 1, so 2 is the first one out of range and is named in
    // its error. The cases with -1 fail on the template list itself instead.
    const std::vector<Case> cases = {
        {{}, -1, "[Pool]: Pool 'Loot' has no prefabs to take an object from."},
        {CoinAndGem(1, 1), 2, "[Pool]: Pool 'Loot' has no prefab at index 2."},
        {{{Template("coin"), 1, false}, {nullptr, 1, false}},
         -1,
         "[Pool] Pool initialization failed. There's no attached prefab at pool: Loot."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        world.Log().Clear();
        PoolMultiple pool(c.prefabs, "Loot", nullptr);
        // Construction can log an error of its own, so the log is cleared again to leave just the
        // one from the request.
        world.Log().Clear();

        EXPECT_EQ(pool.GetPooledObject(c.index), nullptr);
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error});
    }
}

}  // namespace
}  // namespace PoolTest
