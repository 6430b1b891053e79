#include "app/GameSetup.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "app/AutoplayBot.h"
#include "app/GameTypes.h"
#include "app/InputScriptPlayer.h"
#include "app/TestScenes.h"
#include "core/save/SaveController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneFile.h"
#include "engine/input/Input.h"
#include "engine/physics/ProjectLayers.h"
#include "engine/scene/SceneManager.h"
#include "progression/previews/GameSprites.h"

namespace Lumaris::Ironpact {
namespace {

// The game's scenes in start order: the loading sequence loads the one after the initializer's. The menu
// scene, which picks a world, comes after them.
constexpr const char* kGameScenes[] = {"Init", "Game", "MainMenu"};
// Test scenes written only as data files. Each game test start-up loads the scene after it.
constexpr const char* kDataTestScenes[] = {"RenderShowcase", "GameTest",           "GameTestLevel",
                                           "GameTestDeath",  "GameTestDeathLevel", "ModelsGallery",
                                           "BotFight",       "BotFightLevel"};

std::unique_ptr<Engine::AssetDatabase> database;

}  // namespace

bool GameSetup::Run(const Engine::AppOptions& options, std::vector<InputStep> inputSteps) {
    RegisterGameTypes();
    if (!LoadProjectLayers(Engine::ProjectLayers::ProjectFile()) || !LoadData() ||
        !LoadFirstScene(options.scene)) {
        return false;
    }
    if (!options.inputScript.empty()) {
        Engine::Input::IgnoreRealDevices(true);  // only the script's input counts
        InputScriptPlayer::Start(std::move(inputSteps));
    }
    if (options.autoplay) {
        Engine::Input::IgnoreRealDevices(true);  // only the bot's input counts
        AutoplayBot::Start(options.autoplayLevels,
                           options.inputScript.empty() ? AutoplayBot::Pages::All
                                                       : AutoplayBot::Pages::LeaveMenuAndCompleteToScript,
                           options.autoplayUpgrades);
    }
    return true;
}

bool GameSetup::LoadProjectLayers(const std::filesystem::path& file) {
    try {
        Engine::ProjectLayers::Load(file);
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ironpact: the layer file is broken: %s\n", error.what());
        return false;
    }
}

// The game data goes before the program's statics: records (a level's behaviours) may still be
// subscribed to static events, which must outlive them.
void GameSetup::Shutdown() {
    SaveController::Shutdown();
    Engine::AssetDatabase::SetMain(nullptr);
    database.reset();
}

bool GameSetup::LoadData() {
    try {
        database = std::make_unique<Engine::AssetDatabase>();
        GameSprites::Load(database->root());
        database->Load({"records", "templates", "levels"});
        Engine::AssetDatabase::SetMain(database.get());
        SetBuildList();
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ironpact: the game data in '%s' is broken: %s\n", database->root().c_str(),
                     error.what());
        return false;
    }
}

void GameSetup::SetBuildList() {
    std::vector<std::pair<std::string, Engine::SceneBuilder>> scenes;
    for (const char* name : kGameScenes) {
        scenes.emplace_back(name, Engine::SceneFile::Builder(*database, name));
    }
    for (auto& testScene : TestScenes::List()) {
        scenes.push_back(std::move(testScene));
    }
    for (const char* name : kDataTestScenes) {
        scenes.emplace_back(name, Engine::SceneFile::Builder(*database, name));
    }
    Engine::SceneManager::SetBuildList(std::move(scenes));
}

bool GameSetup::LoadFirstScene(const std::string& sceneName) {
    if (sceneName.empty()) {
        Engine::SceneManager::LoadScene(0);
        return true;
    }
    if (Engine::SceneManager::GetBuildIndex(sceneName) < 0) {
        std::fprintf(stderr, "ironpact: no scene named '%s'\n", sceneName.c_str());
        return false;
    }
    if (TestScenes::Contains(sceneName)) {
        Engine::Input::IgnoreRealDevices(true);  // test scenes play their own script
    }
    Engine::SceneManager::LoadScene(sceneName);
    return true;
}

}  // namespace Lumaris::Ironpact
