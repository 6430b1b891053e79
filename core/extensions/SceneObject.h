#pragma once

#include <string>

#include "engine/reflect/Json.h"

namespace Lumaris {

// A reference from data to a scene by its name ("Game": assets/scenes/Game.json). Its name and path
// follow the scene (written beside it, all empty when no scene is set, and taken from it when read); a
// scene that has no file is an error when the data loads.
class SceneObject {
public:
    SceneObject() = default;
    explicit SceneObject(std::string sceneName);

    const std::string& Scene() const { return scene; }
    const std::string& Path() const { return path; }
    const std::string& Name() const { return name; }

private:
    friend struct Engine::JsonTraits<SceneObject>;

    std::string scene;
    std::string path;
    std::string name;
};

}  // namespace Lumaris

template <>
struct Engine::JsonTraits<Lumaris::SceneObject> {
    static void Write(JsonWriter& writer, const Lumaris::SceneObject& value);
    static void Read(const JsonReader& reader, Lumaris::SceneObject& value);
};
