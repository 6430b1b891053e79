/*
 * Runs a skin reward against a live skin controller, checking that applying it unlocks and selects
 * its skin and that its offer object hides when the flag asks for it. The reward refers to its
 * skin by ID alone, so the IDs used here have to exist in the fixture's records. Each test starts
 * the save controller first, then the skins, then makes the offer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "progression/skins/SkinReward.h"
#include "progression/skins/SkinsFixture.h"
#include "services/rewards/AdsRewardsHolder.h"

namespace Lumaris {
namespace {

class SkinRewardTest : public SkinsFixture {
protected:
    // The fields are filled in after AddComponent, so a caller that wants a started reward steps
    // the world once afterwards.
    SkinReward* MakeReward(const std::string& skinID, bool disableIfSkinIsUnlocked) {
        auto* reward = Engine::GameObject::Create("Offer " + skinID)->AddComponent<SkinReward>();
        reward->skinID = skinID;
        reward->disableIfSkinIsUnlocked = disableIfSkinIsUnlocked;
        return reward;
    }
};

TEST_F(SkinRewardTest, TheRewardUnlocksAndSelectsItsSkin) {
    Start();
    StartSkins();
    SkinReward* reward = MakeReward("Crown", false);
    world_.Step();
    EXPECT_FALSE(reward->CheckDisableState());
    reward->ApplyReward();
    EXPECT_TRUE(controller_->IsSkinUnlocked("Crown"));
    EXPECT_TRUE(controller_->IsSkinSelected("Crown"));
    EXPECT_TRUE(reward->gameObject()->activeSelf());
    EXPECT_FALSE(reward->CheckDisableState());
}

TEST_F(SkinRewardTest, AnOfferThatAsksHidesOnceItsSkinIsUnlockedByAnyMeans) {
    struct Case {
        const char* name;
        std::function<void(SkinController&, SkinReward&)> unlock;
        bool disableIfSkinIsUnlocked;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"by the reward", [](SkinController&, SkinReward& reward) { reward.ApplyReward(); }, true, false},
        {"by the controller", [](SkinController& skins, SkinReward&) { skins.UnlockSkin("Crown"); }, true,
         false},
        {"another skin", [](SkinController& skins, SkinReward&) { skins.UnlockSkin("Cloak"); }, true, true},
        {"an offer that stays", [](SkinController& skins, SkinReward&) { skins.UnlockSkin("Crown"); }, false,
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Start(true);
        SkinController& skins = StartSkins();
        SkinReward* reward = MakeReward("Crown", test.disableIfSkinIsUnlocked);
        world_.Step();
        test.unlock(skins, *reward);
        EXPECT_EQ(reward->gameObject()->activeSelf(), test.shown);
        // CheckDisableState has to agree with what is on screen: unlocking Cloak leaves the Crown
        // offer active and the answer false.
        EXPECT_EQ(reward->CheckDisableState(), !test.shown);
        // Each case builds its own offer, skins and save. An unlock of Crown carried over from one
        // case would hide the next offer before its own unlock ran.
        Engine::DestroyImmediate(reward->gameObject());
        Engine::DestroyImmediate(skins.gameObject());
        SaveController::UnloadStatic();
    }
}

TEST_F(SkinRewardTest, AnOfferMadeAfterItsSkinWasUnlockedIsHiddenAtOnce) {
    Start();
    StartSkins().UnlockSkin("Crown");
    // The holder asks its rewards while it is made, before any of them has started.
    Engine::GameObject* offer = Engine::GameObject::Create("Offer");
    auto* reward = offer->AddComponent<SkinReward>();
    reward->skinID = "Crown";
    reward->disableIfSkinIsUnlocked = true;
    // The holder is added last, when the ID and the flag are already set. No world step follows,
    // so the offer has to be hidden within this call.
    offer->AddComponent<AdsRewardsHolder>();
    EXPECT_FALSE(offer->activeSelf());
}

}  // namespace
}  // namespace Lumaris
