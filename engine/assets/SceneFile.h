#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateObject.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

class AssetDatabase;

// A scene written as JSON (assets/scenes/NAME.json): an array of root objects in the template format.
// Object paths in component values start with a root object's name ("Canvas/Panel/Play"). The file is read
// and checked (built once in a scratch scene) when it is loaded, so a build list names only good scenes.
class SceneFile {
public:
    // Reads scenes/NAME.json under the database's root. Throws JsonError (file and JSON path).
    static std::shared_ptr<const SceneFile> Load(AssetDatabase& database, const std::string& name);
    // A builder for SceneManager's build list: loads the file now and builds its objects into each new
    // scene; Awake runs once every root of the file exists and every reference is resolved.
    static SceneBuilder Builder(AssetDatabase& database, const std::string& name);

    const std::vector<TemplateObject>& roots() const { return roots_; }
    // Creates the file's objects in `scene`.
    void Build(Scene& scene) const;

private:
    SceneFile(AssetDatabase& database, std::string source)
        : database_(database), source_(std::move(source)) {}

    AssetDatabase& database_;
    std::string source_;
    std::vector<TemplateObject> roots_;
};

}  // namespace Engine
