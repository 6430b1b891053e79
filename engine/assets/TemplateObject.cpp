#include "engine/assets/TemplateObject.h"

namespace Engine {

void JsonTraits<TemplateComponent>::Write(JsonWriter& writer, const TemplateComponent& component) {
    WriteJson(writer, component.values);
}

void JsonTraits<TemplateComponent>::Read(const JsonReader& reader, TemplateComponent& component) {
    reader.ExpectObject();
    const JsonValue* typeName = reader.Find("type");
    if (!typeName) {
        reader.Fail("missing field \"type\"");
    }
    const JsonReader typeReader = reader.Member("type", *typeName);
    if (!typeName->is_string()) {
        typeReader.FailExpected("a component type name");
    }
    const ComponentRegistry::Type* type = ComponentRegistry::Find(typeName->get_ref<const std::string&>());
    if (!type) {
        typeReader.Fail("unknown component type \"" + typeName->get_ref<const std::string&>() +
                        "\" (known: " + ComponentRegistry::KnownNames() + ")");
    }
    component.type = type;
    component.values = reader.value();
    component.path = reader.Path();
}

}  // namespace Engine
