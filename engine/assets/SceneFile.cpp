/*
 * Reads a scene's JSON into a list of root nodes, proves it by building it once in a scratch
 * scene, and then builds it into real scenes on demand. Load and Build share BuildRoots; only
 * Build activates the result.
 */
#include "engine/assets/SceneFile.h"

#include <fstream>
#include <sstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

// Creates every root before reading any value, so that a component in the first root can refer to
// an object in the last.
void BuildRoots(const std::vector<TemplateObject>& roots, Scene& scene, TemplateBuilder& builder) {
    try {
        for (const TemplateObject& root : roots) {
            builder.AddRoot(root, scene, root.name);
        }
        builder.ReadValues(TemplateBuildContext::Paths::FromSceneRoots);
    } catch (...) {
        builder.DestroyAll();
        throw;
    }
}

}  // namespace

std::shared_ptr<const SceneFile> SceneFile::Load(AssetDatabase& database, const std::string& name) {
    const std::filesystem::path relative = std::filesystem::path("scenes") / (name + ".json");
    std::ifstream file(database.root() / relative, std::ios::binary);
    if (!file) {
        throw AssetError("cannot open scene file " + database.DisplayName(relative));
    }
    std::ostringstream text;
    text << file.rdbuf();

    std::shared_ptr<SceneFile> scene(new SceneFile(database, database.DisplayName(relative)));
    // Both the parse and the scratch build add to this list, so it is checked only after both are
    // done.
    std::vector<PendingRecordCheck> checks;
    AssetReadContext context(scene->source_, database, &checks);
    const JsonValue tree = JsonReader::Parse(text.str(), context);
    ReadJson(JsonReader(tree, context), scene->roots_);

    Scene scratch("[scene check]");
    TemplateBuilder builder(scene->source_, database, &checks);
    BuildRoots(scene->roots_, scratch, builder);
    database.CheckReferences(checks);
    return scene;
}

SceneBuilder SceneFile::Builder(AssetDatabase& database, const std::string& name) {
    std::shared_ptr<const SceneFile> scene = Load(database, name);
    // The captured pointer keeps the parsed file alive for as long as the build list holds the
    // builder.
    return [scene](Scene& target) { scene->Build(target); };
}

void SceneFile::Build(Scene& scene) const {
    TemplateBuilder builder(source_, database_, nullptr);
    BuildRoots(roots_, scene, builder);
    builder.Activate();
}

}  // namespace Engine
