#pragma once

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReadContext.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/reflect/Json.h"

namespace Engine {

// A template held as a plain pointer (settings handed once to the object that uses them), written as
// the template's id; null for none. The id is checked with the load's other record references. While a
// load is still being checked its templates are not in the database yet, so the pointer stays null in
// that check's scratch build; instances read their values again once the load is in.
template <>
struct JsonTraits<const ObjectTemplate*> {
    static void Write(JsonWriter& writer, const ObjectTemplate* value) {
        if (value) {
            writer.String(value->id());
        } else {
            writer.Null();
        }
    }

    static void Read(const JsonReader& reader, const ObjectTemplate*& value) {
        value = nullptr;
        if (reader.value().is_null()) {
            return;
        }
        if (!reader.value().is_string()) {
            reader.FailExpected("a template id");
        }
        auto* context = dynamic_cast<AssetReadContext*>(&reader.context());
        if (!context) {
            reader.Fail("templates can only be named in records, templates and scenes");
        }
        const std::string& id = reader.value().get_ref<const std::string&>();
        value = context->database().Find<ObjectTemplate>(id);
        if (auto* checks = context->checks()) {
            checks->push_back(
                PendingRecordCheck{id, typeid(ObjectTemplate), context->source(), reader.Path()});
        } else if (!value) {
            reader.Fail("no template \"" + id + "\"");
        }
    }
};

}  // namespace Engine
