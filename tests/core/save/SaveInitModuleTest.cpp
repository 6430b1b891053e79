/*
 * Checks the module that starts the save controller from JSON settings: its registration, its
 * loading and autosave, and its clean start. The two behaviour tests first seed a file with one
 * controller run and unload it, so the run under test can learn the old value from disk alone.
 */
#include <gtest/gtest.h>

#include "core/save/SaveInitModule.h"
#include "core/save/SaveTypes.h"
#include "core/save/SimpleIntSave.h"
#include "engine/assets/RecordTypes.h"
#include "tests/core/save/SaveFixture.h"

namespace {

using Lumaris::InitModule;
using Lumaris::SaveController;
using Lumaris::SaveInitModule;

using SaveInitModuleTest = SaveFixture;

TEST_F(SaveInitModuleTest, IsARegisteredInitModuleNamedSaveController) {
    Lumaris::RegisterSaveTypes();
    const Engine::RecordTypes::Type* type = Engine::RecordTypes::Find("SaveInitModule");
    ASSERT_NE(type, nullptr);
    SaveInitModule module;
    // The cast goes through the registered type description, and the next assertion proves that it
    // yields the `InitModule` part of this very object.
    auto* asModule = static_cast<InitModule*>(type->CastTo(&module, typeid(InitModule)));
    ASSERT_EQ(asModule, &module);
    EXPECT_EQ(asModule->ModuleName(), "Save Controller");
}

TEST_F(SaveInitModuleTest, LoadsTheFileAndSavesOnItsInterval) {
    Start();
    SaveController::GetSaveObject<Lumaris::SimpleIntSave>("coins")->SetValue(4);
    // With `false` as second argument the save is not handed to the writer thread, so no wait is
    // needed before unloading.
    SaveController::Save(true, false);
    SaveController::UnloadStatic();

    auto module = Engine::FromJson<SaveInitModule>(R"({"autoSaveDelay":1.5,"cleanSaveStart":false})");
    module.CreateComponent();
    EXPECT_EQ(world_.Log().CountContaining("[Save Controller]: Save is loaded!"), 2);  // the seeding run too
    auto coins = SaveController::GetSaveObject<Lumaris::SimpleIntSave>("coins");
    EXPECT_EQ(coins->Value(), 4);
    coins->SetValue(9);
    SaveController::MarkAsSaveIsRequired();
    // 1.6 simulated seconds is just past the 1.5 second delay, so one interval has elapsed.
    world_.StepSeconds(1.6);
    SaveController::WaitForPendingWrites();
    EXPECT_EQ(StoredText("coins"), R"({"value":9})");
}

TEST_F(SaveInitModuleTest, CleanStartIgnoresTheFile) {
    Start();
    SaveController::GetSaveObject<Lumaris::SimpleIntSave>("coins")->SetValue(4);
    SaveController::Save(true, false);
    SaveController::UnloadStatic();

    auto module = Engine::FromJson<SaveInitModule>(R"({"cleanSaveStart":true})");
    module.CreateComponent();
    EXPECT_EQ(world_.Log().CountContaining("[Save Controller]: Created clear save!"), 1);
    EXPECT_EQ(SaveController::GetSaveObject<Lumaris::SimpleIntSave>("coins")->Value(), 0);
    world_.StepSeconds(5.0);  // no delay set: no automatic save
    // Waiting first means that an automatic save still in the queue would show up in the check
    // below. The file keeps 4 although the value in memory is 0.
    SaveController::WaitForPendingWrites();
    EXPECT_EQ(StoredText("coins"), R"({"value":4})");
}

}  // namespace
