/*
 * Saves and loads objects held through a base pointer by keeping, for each Base, a table of names,
 * type ids and a read and a write function per concrete type. Reading goes from the "type" tag to
 * an entry by name; writing goes from the object's dynamic type to an entry by type id. A type
 * must therefore be registered before either is used on it.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/reflect/Json.h"
#include "engine/util/NamedTypes.h"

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
        Entries().Add(Entry{std::move(name), typeid(Derived), &ReadAs<Derived>, &WriteAs<Derived>});
    }

    static bool Contains(std::string_view name) { return FindByName(name) != nullptr; }

    // Builds the type named by the object's "type" member and reads its fields.
    static std::unique_ptr<Base> Read(const JsonReader& reader) {
        reader.ExpectObject();
        const JsonValue* tag = reader.Find("type");
        if (!tag) {
            reader.Fail("missing field \"type\"");
        }
        // Errors about the tag are raised from its own reader, so their path ends in "/type"
        // instead of naming the whole object.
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
        // typeid gives the dynamic type only if Base has a virtual function. The match is exact: a
        // class derived from a registered one needs its own entry.
        const Entry* entry = FindByType(typeid(value));
        if (!entry) {
            throw std::logic_error(std::string("no JSON type name registered for ") + typeid(value).name());
        }
        entry->write(writer, value);
    }

    // In name order.
    static std::string KnownNames() { return Entries().KnownNames(); }

private:
    struct Entry {
        std::string name;
        std::type_index type;
        std::unique_ptr<Base> (*read)(const JsonReader&);
        void (*write)(JsonWriter&, const Base&);
    };

    static NamedTypes<Entry>& Entries() {
        // Created on first use, so registration from another file's static initialiser finds it
        // ready.
        static NamedTypes<Entry> entries("type");
        return entries;
    }
    static const Entry* FindByName(std::string_view name) { return Entries().Find(name); }
    static const Entry* FindByType(std::type_index type) { return Entries().Find(type); }

    template <typename Derived>
    static std::unique_ptr<Base> ReadAs(const JsonReader& reader) {
        auto value = std::make_unique<Derived>();
        // The tag is not a field of Derived, so it is passed as reserved; otherwise a strict read
        // would reject it as unknown.
        ReadFields(reader, *value, {"type"});
        return value;
    }
    template <typename Derived>
    static void WriteAs(JsonWriter& writer, const Base& value) {
        // Never null here: this function is reached through the entry whose type is Derived, which
        // also makes the downcast below valid.
        const std::string& name = FindByType(typeid(Derived))->name;
        writer.BeginObject();
        writer.Key("type");
        writer.String(name);
        WriteFields(writer, static_cast<const Derived&>(value));
        writer.EndObject();
    }
};

}  // namespace Engine
