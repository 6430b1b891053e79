/*
 * Shared ground for the pool tests: a fixture that offers a test world, templates by id and the
 * logged errors, plus builders for two long error texts. Each suite writes its template file once
 * to a temporary folder and removes it at the end. Each test then loads that file into a database
 * of its own and empties the static pool registry when it finishes.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/PoolManager.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/platform/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace PoolTest {

// A component that marks the templates a generic pool may use.
class Spark : public Engine::Behaviour {};

// A test world with a few small templates: "bullet" (Bullet), "coin" (Coin), "gem" (Gem) and "spark"
// (Spark, carrying a Spark component).
class PoolTestWorld : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The component is registered under the name that the "spark" template gives as its type,
        // so this has to happen before a test loads the file.
        Engine::ComponentRegistry::Register<Spark>("PoolTestSpark");
        // The process id keeps test programs that run at the same time from sharing a folder.
        root_ = std::filesystem::temp_directory_path() / ("pool-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "templates");
        std::ofstream(root_ / "templates" / "pool.json") << R"([
            {"id": "bullet", "type": "ObjectTemplate", "name": "Bullet"},
            {"id": "coin", "type": "ObjectTemplate", "name": "Coin"},
            {"id": "gem", "type": "ObjectTemplate", "name": "Gem"},
            {"id": "spark", "type": "ObjectTemplate", "name": "Spark", "components": [{"type": "PoolTestSpark"}]}
        ])";
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(root_); }

    void SetUp() override { database_->Load({"templates"}); }
    // The registry is static and outlives the fixture, so names left in it would be taken when the
    // next test starts.
    void TearDown() override { Lumaris::PoolManager::UnloadStatic(); }

    // The pointer leads into this test's database, so it must not be kept beyond the test.
    const Engine::ObjectTemplate* Template(const std::string& id) const {
        return &database_->Get<Engine::ObjectTemplate>(id);
    }
    std::vector<std::string> Errors() { return world.Log().Messages(Engine::LogType::Error); }

    Engine::TestWorld world;

private:
    static inline std::filesystem::path root_;
    // GoogleTest runs SetUpTestSuite before it constructs the suite's first fixture, so root_
    // already holds the folder when this initializer reads it.
    std::unique_ptr<Engine::AssetDatabase> database_ = std::make_unique<Engine::AssetDatabase>(root_);
};

// The tests compare whole messages, so this text has to match the pool's own wording exactly,
// apart from the name put into it.
inline std::string DestroyedMessage(const std::string& poolName) {
    return "[Pool]: A pooled object (" + poolName +
           ") was destroyed externally. This may indicate that an object was not properly returned to the "
           "pool, or its parent object was destroyed. Please review your object management logic to prevent "
           "unintended object destruction.";
}

inline std::string NameTakenMessage(const std::string& poolName) {
    return "[Pool]: Pool initialization failed. A pool with the name '" + poolName +
           "' already exists in the PoolManager. Please use a unique name for each pool to avoid conflicts.";
}

}  // namespace PoolTest
