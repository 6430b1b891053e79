/*
 * Turns template nodes into C++ values and back, but stops short of reading component fields,
 * which stay raw JSON until the objects are built. Reading an object goes down through its
 * children and model nodes by way of the reflected fields and keeps the JSON path of each entry
 * for later errors. A "template" key makes the node an instance, which accepts a smaller set of
 * keys. The checks rely on Fail not returning: the code after one uses the value it tested.
 */
#include "engine/assets/TemplateObject.h"

namespace Engine {

void JsonTraits<TemplateComponent>::Write(JsonWriter& writer, const TemplateComponent& component) {
    // The stored values still hold "type", so writing them alone gives back the full component.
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

void JsonTraits<TemplateModelNode>::Write(JsonWriter& writer, const TemplateModelNode& node) {
    writer.BeginObject();
    WriteFields(writer, node);
    writer.EndObject();
}

void JsonTraits<TemplateModelNode>::Read(const JsonReader& reader, TemplateModelNode& node) {
    ReadFields(reader, node);
    node.path = reader.Path();
}

void JsonTraits<TemplateObject>::Write(JsonWriter& writer, const TemplateObject& node) {
    writer.BeginObject();
    // An instance gets only the keys that Read accepts for one: a "layer" or "components" written
    // here would make the file fail to load again.
    if (node.IsInstance()) {
        writer.Key("template");
        WriteJson(writer, node.instance.templateId);
        if (node.instance.named) {
            writer.Key("name");
            WriteJson(writer, node.name);
        }
        writer.Key("active");
        WriteJson(writer, node.active);
        writer.Key("transform");
        WriteJson(writer, node.transform);
        writer.Key("overrides");
        WriteJson(writer, node.instance.overrides);
    } else {
        WriteFields(writer, node);
    }
    writer.EndObject();
}

void JsonTraits<TemplateObject>::Read(const JsonReader& reader, TemplateObject& node) {
    ReadFields(reader, node, {"template", "overrides"});
    node.path = reader.Path();
    const JsonValue* templateId = reader.Find("template");
    if (!templateId) {
        // An empty "model" counts as none, so "nodes" beside "model": "" is refused too.
        if (const JsonValue* nodes = reader.Find("nodes"); nodes && node.model.empty()) {
            reader.Member("nodes", *nodes).Fail("nodes belong to an object that places a model (\"model\")");
        }
        if (const JsonValue* overrides = reader.Find("overrides")) {
            reader.Member("overrides", *overrides)
                .Fail("overrides belong to a template instance (\"template\")");
        }
        return;
    }
    if (!templateId->is_string() || templateId->get_ref<const std::string&>().empty()) {
        reader.Member("template", *templateId).FailExpected("a template id");
    }
    // The instance's root takes these from its template; two sources for one value would only mislead.
    for (const char* own : {"tag", "layer", "components", "children", "model", "nodes"}) {
        // Presence alone is refused: even "layer": 0, equal to the default, fails beside
        // "template".
        if (const JsonValue* member = reader.Find(own)) {
            reader.Member(own, *member)
                .Fail("a template instance takes its " + std::string(own) +
                      " from its template (use \"overrides\")");
        }
    }
    node.instance.templateId = templateId->get_ref<const std::string&>();
    // The name itself cannot tell this: it is "GameObject" when the key is absent and also when
    // the file says exactly that.
    node.instance.named = reader.Find("name") != nullptr;
    if (const JsonValue* overrides = reader.Find("overrides")) {
        // Only the outer shape is checked here; object paths and component names inside are kept
        // as raw JSON.
        reader.Member("overrides", *overrides).ExpectObject();
        node.instance.overrides = *overrides;
    }
}

}  // namespace Engine
