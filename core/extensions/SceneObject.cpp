#include "core/extensions/SceneObject.h"

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReadContext.h"

namespace Lumaris {
namespace {

std::string ScenePath(const std::string& sceneName) {
    return sceneName.empty() ? std::string() : "scenes/" + sceneName + ".json";
}

}  // namespace

SceneObject::SceneObject(std::string sceneName)
    : scene(std::move(sceneName)), path(ScenePath(scene)), name(scene) {}

}  // namespace Lumaris

namespace Engine {

void JsonTraits<Lumaris::SceneObject>::Write(JsonWriter& writer, const Lumaris::SceneObject& value) {
    // The name and path always follow the scene, as they are refreshed before every write.
    const Lumaris::SceneObject current(value.scene);
    writer.BeginObject();
    writer.Key("scene");
    writer.String(current.scene);
    writer.Key("path");
    writer.String(current.path);
    writer.Key("name");
    writer.String(current.name);
    writer.EndObject();
}

void JsonTraits<Lumaris::SceneObject>::Read(const JsonReader& reader, Lumaris::SceneObject& value) {
    reader.ExpectObject();
    reader.RejectUnknownMembers(
        [](std::string_view key) { return key == "scene" || key == "path" || key == "name"; });
    for (auto [key, target] :
         {std::pair{"scene", &value.scene}, std::pair{"path", &value.path}, std::pair{"name", &value.name}}) {
        if (const JsonValue* found = reader.Find(key)) {
            ReadJson(reader.Member(key, *found), *target);
        }
    }
    auto* context = dynamic_cast<AssetReadContext*>(&reader.context());
    if (context && !value.scene.empty() &&
        !std::filesystem::is_regular_file(context->database().root() / Lumaris::ScenePath(value.scene))) {
        reader.Member("scene", *reader.Find("scene")).Fail("no scene \"" + value.scene + "\"");
    }
    // The stored name and path are refreshed from the scene on every write; a file may leave them out.
    value = Lumaris::SceneObject(value.scene);
}

}  // namespace Engine
