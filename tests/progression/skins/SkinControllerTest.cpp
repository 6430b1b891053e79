/*
 * Checks the skin controller from first start to restart: which skins are unlocked and selected,
 * which events are raised, what reaches the save file and what comes back from it. A test starts
 * the save, then the controller over the fixture's categories, and reads the outcome through
 * SelectedIn, the recorded events and the stored text. SaveController::Save with true as its first
 * argument writes regardless, while with false it writes when a change has asked for it, and
 * several tests rely on that difference.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/util/StringHash.h"
#include "progression/skins/SkinControllerSave.h"
#include "progression/skins/SkinsFixture.h"

namespace Lumaris {
namespace {

using Engine::StringHash;

class SkinControllerTest : public SkinsFixture {
protected:
    // Subscribed before a test starts its controller, so events raised by the default selection
    // would be recorded as well.
    SkinControllerTest() {
        SkinController::SkinUnlocked.Add(
            [this](ISkinData& skin) { events_.push_back("unlocked " + skin.ID()); });
        SkinController::SkinSelected.Add(
            [this](ISkinData& skin) { events_.push_back("selected " + skin.ID()); });
    }

    // Builds the text the save is expected to hold, with the hashes in the order given. That order
    // matters, because the result is compared as a string: it has to follow the order of the
    // categories.
    std::string Hashes(std::initializer_list<const char*> ids) const {
        std::string text;
        for (const char* id : ids) {
            if (!text.empty()) {
                text += ',';
            }
            text += std::to_string(StringHash::Of(id));
        }
        return R"({"selectedSkins":[)" + text + "]}";
    }

    // Entries such as "selected Crown", in the order they were raised, so tests can check the
    // sequence too.
    std::vector<std::string> events_;
};

TEST_F(SkinControllerTest, AFirstRunUnlocksAndSelectsTheFirstSkinOfEveryCategoryAndStoresTheirHashes) {
    Start();
    SkinController& skins = StartSkins();
    EXPECT_EQ(SkinController::Instance, &skins);
    EXPECT_EQ(SelectedIn("hats"), "Cap");
    EXPECT_EQ(SelectedIn("coats"), "Cape");
    // A category without skins has nothing to select and adds no hash, which is why two hashes are
    // expected below for three categories.
    EXPECT_EQ(SelectedIn("empty"), "none");
    EXPECT_TRUE(skins.IsSkinUnlocked("Cap"));
    EXPECT_TRUE(skins.IsSkinUnlocked("Cape"));
    EXPECT_FALSE(skins.IsSkinUnlocked("Crown"));
    EXPECT_TRUE(events_.empty());  // the defaults are no player's doing

    // Forced, since the defaults alone do not ask for a save.
    SaveController::Save(true, false);
    EXPECT_EQ(StoredText(SkinControllerSave::UNIQUE_NAME), Hashes({"Cap", "Cape"}));
    EXPECT_EQ(StoredText("Cap"), R"({"IsUnlocked":true})");
    // Locked skins have an entry of their own as well, stored under their id.
    EXPECT_EQ(StoredText("Crown"), R"({"IsUnlocked":false})");
}

TEST_F(SkinControllerTest, UnlocksAndSelectionsAreRestoredAfterARestart) {
    Start();
    // The second argument also selects the skin, so Crown is expected to be both unlocked and
    // selected after the restart.
    StartSkins().UnlockSkin("Crown", true);
    controller_->SelectSkin("Cloak");  // selected while locked
    SaveController::Save(true, false);
    // The reference returned here belongs to the new controller; the one from before the restart
    // is not used again.
    SkinController& skins = ReloadSkins();
    EXPECT_EQ(SelectedIn("hats"), "Crown");
    EXPECT_EQ(SelectedIn("coats"), "Cloak");
    EXPECT_TRUE(skins.IsSkinUnlocked("Cap"));
    EXPECT_TRUE(skins.IsSkinUnlocked("Crown"));
    EXPECT_FALSE(skins.IsSkinUnlocked("Cloak"));
    EXPECT_FALSE(skins.IsSkinSelected("Cap"));
    EXPECT_EQ(world_.Log().Count(Engine::LogType::Error), 0);
}

TEST_F(SkinControllerTest, ASavedHashThatMatchesNoSkinFallsBackToTheFirstSkin) {
    Start();
    // The first hash matches no skin and stands in the place of the hats; the second is a real one
    // for the coats, so one category has to fall back while the other is restored.
    SaveController::GetSaveObject<SkinControllerSave>(SkinControllerSave::UNIQUE_NAME)
        ->SetSelectedSkins({12345, StringHash::Of("Cloak")});
    SaveController::Save(true, false);
    Restart();
    StartSkins();
    EXPECT_EQ(SelectedIn("hats"), "Cap");
    EXPECT_EQ(SelectedIn("coats"), "Cloak");
    // The fallback unlocks the skin it picks, whereas Cloak, restored from its hash, stays locked.
    EXPECT_TRUE(controller_->IsSkinUnlocked("Cap"));
    EXPECT_FALSE(controller_->IsSkinUnlocked("Cloak"));
    SaveController::Save(true, false);
    // The next save replaces the unmatched hash with that of Cap.
    EXPECT_EQ(StoredText(SkinControllerSave::UNIQUE_NAME), Hashes({"Cap", "Cloak"}));
}

TEST_F(SkinControllerTest, AnIdSharedByTwoCategoriesAlwaysFindsTheEarlierOne) {
    Start();
    SkinController& skins = StartSkins();
    ISkinData* shared = skins.GetSkinData("Shared");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->SkinsProvider(), &Category("hats"));
    // Shared is the third hat and the second coat. Comparing addresses shows which of the two was
    // found, which comparing ids could not.
    EXPECT_EQ(shared, Category("hats").GetSkinData(2));

    skins.SelectSkin("Shared");
    EXPECT_EQ(SelectedIn("hats"), "Shared");
    EXPECT_EQ(SelectedIn("coats"), "Cape");
    // The check by object tells the two skins apart, so the coat with the same id must not count
    // as selected.
    EXPECT_TRUE(skins.IsSkinSelected(*shared));
    EXPECT_FALSE(skins.IsSkinSelected(*Category("coats").GetSkinData(1)));
}

TEST_F(SkinControllerTest, SelectingALockedSkinSelectsItWithoutUnlockingIt) {
    Start();
    SkinController& skins = StartSkins();
    skins.SelectSkin("Crown");
    EXPECT_TRUE(skins.IsSkinSelected("Crown"));
    EXPECT_FALSE(skins.IsSkinSelected("Cap"));
    EXPECT_FALSE(skins.IsSkinUnlocked("Crown"));
    // One event and no "unlocked" beside it: selecting leaves the lock as it was.
    EXPECT_EQ(events_, (std::vector<std::string>{"selected Crown"}));

    skins.UnlockSkin("Cloak");
    // With the second argument set, the unlock is reported before the selection. Cloak was
    // unlocked without it, so the coats keep Cape.
    skins.UnlockSkin("Shared", true);
    EXPECT_EQ(events_, (std::vector<std::string>{"selected Crown", "unlocked Cloak", "unlocked Shared",
                                                 "selected Shared"}));
    EXPECT_EQ(SelectedIn("coats"), "Cape");
}

TEST_F(SkinControllerTest, AnUnknownIdLogsTheErrorAndDoesNothing) {
    const std::string error =
        "[Skin Controller] There are no skin with id:'Wig' in any connected skin databases";
    // These four operations must log this one error and change nothing. IsSkinUnlocked is checked
    // apart at the end, because it answers false for an unknown id without logging.
    const std::vector<std::pair<const char*, std::function<void(SkinController&)>>> operations = {
        {"GetSkinData", [](SkinController& skins) { EXPECT_EQ(skins.GetSkinData("Wig"), nullptr); }},
        {"SelectSkin", [](SkinController& skins) { skins.SelectSkin("Wig"); }},
        {"UnlockSkin", [](SkinController& skins) { skins.UnlockSkin("Wig", true); }},
        {"IsSkinSelected", [](SkinController& skins) { EXPECT_FALSE(skins.IsSkinSelected("Wig")); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        Start(true);
        SkinController& skins = StartSkins();
        // Cleared after the start, so the exact comparison below sees just the messages of the
        // operation.
        world_.Log().Clear();
        operation(skins);
        EXPECT_EQ(world_.Log().Messages(Engine::LogType::Error), (std::vector<std::string>{error}));
        // The list is not emptied between passes, so it must stay empty through all four.
        EXPECT_TRUE(events_.empty());
        EXPECT_EQ(SelectedIn("hats"), "Cap");
        SaveController::Save(false, false);
        EXPECT_FALSE(SaveExists());  // nothing changed, so nothing asked for a save
        // The controller goes at once and the static save state after it, so the next pass can
        // start both anew.
        Engine::DestroyImmediate(skins.gameObject());
        SaveController::UnloadStatic();
    }
    world_.Log().Clear();
    Start();
    EXPECT_FALSE(StartSkins().IsSkinUnlocked("Wig"));
    EXPECT_EQ(world_.Log().Count(Engine::LogType::Error), 0);
}

TEST_F(SkinControllerTest, UnlockingOrSelectingMarksTheSaveAsRequired) {
    // The name is more than a trace label: the expectations after the reload are chosen by it.
    const std::vector<std::pair<const char*, std::function<void(SkinController&)>>> changes = {
        {"unlock", [](SkinController& skins) { skins.UnlockSkin("Crown"); }},
        {"select", [](SkinController& skins) { skins.SelectSkin("Crown"); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Start(true);
        SkinController& skins = StartSkins();
        SaveController::Save(false, false);
        // This also gives the check after the change its meaning, as no file exists until the
        // change has asked for one.
        EXPECT_FALSE(SaveExists());  // the first run's defaults are made again on the next start
        change(skins);
        SaveController::Save(false, false);
        ASSERT_TRUE(SaveExists());
        ReloadSkins();
        // Unlocking leaves Cap selected, and selecting leaves Crown locked, so the two passes
        // expect opposite results.
        EXPECT_EQ(controller_->IsSkinUnlocked("Crown"), std::string(name) == "unlock");
        EXPECT_EQ(SelectedIn("hats"), std::string(name) == "select" ? "Crown" : "Cap");
        Engine::DestroyImmediate(controller_->gameObject());
        SaveController::UnloadStatic();
        // The file is removed so that the next pass can again expect no save before its change.
        std::filesystem::remove(SavePath());
    }
}

TEST_F(SkinControllerTest, TheCategoryHelpersWorkByExactDatabaseKind) {
    Start();
    SkinController& skins = StartSkins();
    EXPECT_EQ(skins.GetProvider<HatSkinDatabase>(), &Category("hats"));
    EXPECT_EQ(skins.GetProvider<CoatSkinDatabase>(), &Category("coats"));  // the first of its kind
    // The lookup goes by the exact type, so the generic database over HatSkin finds nothing,
    // although the hats category deals in HatSkin.
    EXPECT_EQ(skins.GetProvider<GenericSkinDatabase<HatSkin>>(), nullptr);
    EXPECT_TRUE(skins.Handler().HasSkinsProvider(&Category("empty")));
    EXPECT_EQ(Category("hats").SkinType(), std::type_index(typeid(HatSkin)));
    // The cast is valid because the provider check above has already shown this category to be the
    // HatSkinDatabase.
    EXPECT_EQ(static_cast<HatSkinDatabase&>(Category("hats")).Skins()[0].colour, "red");

    // The id exists in two categories and the earlier one is taken, so the unlocked hats become
    // Cap and Shared, in database order, with Crown between them left out as locked.
    skins.UnlockSkin("Shared");
    std::vector<std::string> unlocked;
    for (ISkinData* skin : skins.GetUnlockedSkins<HatSkinDatabase>()) {
        unlocked.push_back(skin->ID());
    }
    EXPECT_EQ(unlocked, (std::vector<std::string>{"Cap", "Shared"}));
    EXPECT_TRUE(skins.GetUnlockedSkins<GenericSkinDatabase<HatSkin>>().empty());

    skins.SelectSkin("Crown");
    EXPECT_EQ(skins.GetSelectedSkin<HatSkinDatabase>()->ID(), "Crown");
    // Called without an id, it goes back to Cap, the first hat, although Crown was selected a line
    // before.
    EXPECT_EQ(skins.UnlockAndSelect<HatSkinDatabase>()->ID(), "Cap");
    EXPECT_EQ(SelectedIn("hats"), "Cap");
    // The draw is random, so the test checks just that the skin belongs to the hats, which must
    // hold whichever one comes up.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(skins.GetRandomSkin<HatSkinDatabase>()->SkinsProvider(), &Category("hats"));
    }
    // With no provider of that exact type there is nothing to draw from, and the answer is null.
    EXPECT_EQ(skins.GetRandomSkin<GenericSkinDatabase<HatSkin>>(), nullptr);
}

}  // namespace
}  // namespace Lumaris
