#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/Json.h"

namespace Engine {

// The concrete types that a std::unique_ptr<Base> field can hold, by the name written in the value's
// "type" tag: {"type":"SaveInitModule","autoSaveDelay":30}. Register every type at start-up; one name
// stands for one type.
template <typename Base>
class PolymorphicTypes {
public:
    template <typename Derived>
    requires std::is_base_of_v<Base, Derived> && Reflected<Derived>
    static void Register(std::string name) {
        const Entry* byName = FindByName(name);
        const Entry* byType = FindByType(typeid(Derived));
        if (byName && byName == byType) {
            return;  // registering the same pair again is harmless
        }
        if (byName || byType) {
            throw std::logic_error("type name \"" + name + "\" or its type is registered twice");
        }
        Entries().push_back(Entry{std::move(name), typeid(Derived), &ReadAs<Derived>, &WriteAs<Derived>});
    }

    static bool Contains(std::string_view name) { return FindByName(name) != nullptr; }

    // Builds the type named by the object's "type" member and reads its fields.
    static std::unique_ptr<Base> Read(const JsonReader& reader) {
        reader.ExpectObject();
        const JsonValue* tag = reader.Find("type");
        if (!tag) {
            reader.Fail("missing field \"type\"");
        }
        const JsonReader tagReader = reader.Member("type", *tag);
        if (!tag->is_string()) {
            tagReader.FailExpected("a type name");
        }
        const Entry* entry = FindByName(tag->get_ref<const std::string&>());
        if (!entry) {
            tagReader.Fail("unknown type \"" + tag->get_ref<const std::string&>() +
                           "\" (known: " + KnownNames() + ")");
        }
        return entry->read(reader);
    }

    static void Write(JsonWriter& writer, const Base& value) {
        const Entry* entry = FindByType(typeid(value));
        if (!entry) {
            throw std::logic_error(std::string("no JSON type name registered for ") + typeid(value).name());
        }
        entry->write(writer, value);
    }

    // In name order.
    static std::string KnownNames() {
        std::vector<std::string> sorted;
        for (const Entry& entry : Entries()) {
            sorted.push_back(entry.name);
        }
        std::sort(sorted.begin(), sorted.end());
        std::string names;
        for (const std::string& name : sorted) {
            names += (names.empty() ? "" : ", ") + name;
        }
        return names;
    }

private:
    struct Entry {
        std::string name;
        std::type_index type;
        std::unique_ptr<Base> (*read)(const JsonReader&);
        void (*write)(JsonWriter&, const Base&);
    };

    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
    static const Entry* FindByName(std::string_view name) {
        for (const Entry& entry : Entries()) {
            if (entry.name == name) {
                return &entry;
            }
        }
        return nullptr;
    }
    static const Entry* FindByType(std::type_index type) {
        for (const Entry& entry : Entries()) {
            if (entry.type == type) {
                return &entry;
            }
        }
        return nullptr;
    }

    template <typename Derived>
    static std::unique_ptr<Base> ReadAs(const JsonReader& reader) {
        auto value = std::make_unique<Derived>();
        ReadFields(reader, *value, {"type"});
        return value;
    }
    template <typename Derived>
    static void WriteAs(JsonWriter& writer, const Base& value) {
        const std::string& name = FindByType(typeid(Derived))->name;
        writer.BeginObject();
        writer.Key("type");
        writer.String(name);
        WriteFields(writer, static_cast<const Derived&>(value));
        writer.EndObject();
    }
};

}  // namespace Engine
