/*
 * Turns C++ values into JSON text and back by choosing, at compile time, one branch of WriteJson
 * or ReadJson for the static type. Containers, optionals, pointers and reflected objects call the
 * same two functions again for their parts, so nesting follows the types, down to the scalar
 * readers declared in Detail. ToJson, FromJson and FromJsonStrict are the entry points: they set
 * up the writer, or the context and parsed tree, and start the recursion. The context's mode
 * travels with the reader and decides how forgiving each step is. A failed read throws, and an
 * object being filled in place may by then hold some of the new values.
 */
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Types.h"
#include "engine/reflect/EnumValues.h"
#include "engine/reflect/JsonError.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/reflect/Reflect.h"

// JSON form of values, driven by field lists:
// - reflected types: an object with one member per field, in list order;
// - bool, integers (64-bit included), enums (as their integer values, read only when they name a value
//   declared with IRONPACT_ENUM), floats (shortest round-trip text);
// - std::string, std::optional (null when empty), std::vector and std::array (arrays),
//   std::map/std::unordered_map with string keys (objects), std::unique_ptr (null or the value; for a
//   polymorphic base, an object with a "type" tag registered in PolymorphicTypes);
// - glm vectors and quaternions as {"x":..,"y":..}, colours as {"r":..,"g":..,"b":..,"a":..} (reading also
//   takes the array form [1,2,3]);
// - JsonValue (a raw JSON tree, kept as it is);
// - any other type through a JsonTraits<T> specialisation.
// Reading into an existing object keeps the current value of every member that the text lacks.

namespace Engine {

// Extension point: specialise with
//   static void Write(JsonWriter&, const T&);
//   static void Read(const JsonReader&, T&);
template <typename T>
struct JsonTraits {};

// The primary JsonTraits is empty, so this holds only for a specialisation that has both Write and
// Read. With just one of them the type falls through to the later branches of WriteJson and
// ReadJson.
template <typename T>
concept HasJsonTraits = requires(JsonWriter& writer, const T& value, const JsonReader& reader, T& out) {
    JsonTraits<T>::Write(writer, value);
    JsonTraits<T>::Read(reader, out);
};

// A declaration is enough here: the uses below depend on the pointee type, so the definition is
// needed only once a unique_ptr to a polymorphic type is instantiated.
template <typename Base>
class PolymorphicTypes;

namespace Detail {

// A false that depends on T. A plain static_assert(false) could fail as soon as the template is
// parsed, whereas this one fires only when an unsupported type reaches the last branch.
template <typename T>
inline constexpr bool kUnsupported = false;

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsStdArray : std::false_type {};
template <typename T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Only maps keyed by std::string match, since a JSON member name is a string; a std::map<int, V>
// ends in the static_assert unless it has JsonTraits. Comparer, hash and allocator are free.
template <typename T>
struct IsStringMap : std::false_type {};
template <typename V, typename C, typename A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <typename V, typename H, typename E, typename A>
struct IsStringMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {};

// Matches the default deleter only, which is what the make_unique in ReadJson produces.
template <typename T>
struct IsUniquePtr : std::false_type {};
template <typename T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};

// Covers glm vectors of each length and component type. Matrices do not match and need JsonTraits.
template <typename T>
struct IsGlmVector : std::false_type {};
template <glm::length_t L, typename T, glm::qualifier Q>
struct IsGlmVector<glm::vec<L, T, Q>> : std::true_type {};

template <typename T>
struct IsGlmQuaternion : std::false_type {};
template <typename T, glm::qualifier Q>
struct IsGlmQuaternion<glm::qua<T, Q>> : std::true_type {};

// A closed list: the colour branches need members r, g, b and a and a constructor taking four
// components in that order.
template <typename T>
concept ColorLike = std::same_as<T, Color> || std::same_as<T, Color32>;

// The order is that of the components in memory or in the local arrays below. Shorter vectors use
// the front of the list, so a two-component vector has "x" and "y".
inline constexpr std::string_view kVectorKeys[] = {"x", "y", "z", "w"};
inline constexpr std::string_view kColorKeys[] = {"r", "g", "b", "a"};

void WriteTree(JsonWriter& writer, const JsonValue& value);
void ReadFloat(const JsonReader& reader, float& out);
void ReadDouble(const JsonReader& reader, double& out);
void ReadBool(const JsonReader& reader, bool& out);
void ReadString(const JsonReader& reader, std::string& out);
void ReadSigned(const JsonReader& reader, std::int64_t& out, std::int64_t min, std::int64_t max);
void ReadUnsigned(const JsonReader& reader, std::uint64_t& out, std::uint64_t max);

// Reads through 64 bits with the limits of I, so the final cast cannot lose anything: for uint8_t
// the maximum passed is 255, and 256 is refused before the cast instead of wrapping to 0.
template <typename I>
void ReadInteger(const JsonReader& reader, I& out) {
    if constexpr (std::is_signed_v<I>) {
        std::int64_t value = 0;
        ReadSigned(reader, value, std::numeric_limits<I>::min(), std::numeric_limits<I>::max());
        out = static_cast<I>(value);
    } else {
        std::uint64_t value = 0;
        ReadUnsigned(reader, value, std::numeric_limits<I>::max());
        out = static_cast<I>(value);
    }
}

}  // namespace Detail

// Declared ahead because the field and component helpers below call these two, which in turn call
// the helpers.
template <typename T>
void WriteJson(JsonWriter& writer, const T& value);
template <typename T>
void ReadJson(const JsonReader& reader, T& value);

// The members of a reflected object, without the braces (a polymorphic value writes its "type" first).
template <Reflected T>
void WriteFields(JsonWriter& writer, const T& object) {
    ForEachField<T>([&](const auto& field) {
        writer.Key(field.name());
        // Two kinds of field exist: one with Get hands out its value through an accessor, the
        // other gives direct access to the member through Of.
        if constexpr (requires { field.Get(object); }) {
            WriteJson(writer, field.Get(object));
        } else {
            WriteJson(writer, field.Of(object));
        }
    });
}

template <Reflected T>
bool IsFieldName(std::string_view key) {
    bool known = false;
    // ForEachField visits the whole list; the short circuit merely skips further comparisons after
    // a match.
    ForEachField<T>([&](const auto& field) { known = known || field.Matches(key); });
    return known;
}

// Reads the fields of `object` from a JSON object. `reserved` names members that belong to the caller
// (such as "id" and "type") and are not fields.
template <Reflected T>
void ReadFields(const JsonReader& reader, T& object, std::initializer_list<std::string_view> reserved = {}) {
    reader.ExpectObject();
    // Runs before the first field is read, so a rejected member leaves this object as it was.
    reader.RejectUnknownMembers([](std::string_view key) { return IsFieldName<T>(key); }, reserved);
    ForEachField<T>([&](const auto& field) {
        std::string_view key = field.name();
        const JsonValue* found = reader.Find(key);
        // The alias is tried only when the name is absent, so if the text has both, the name's
        // value wins. key is switched too, so that Member receives the spelling the text uses.
        if (!found && !field.alias().empty()) {
            key = field.alias();
            found = reader.Find(key);
        }
        if (!found) {
            // A lenient text may lack even a required field, which then keeps its value. The
            // message gives the name, not the alias.
            if (field.required() && reader.strict()) {
                reader.Fail("missing field \"" + std::string(field.name()) + "\"");
            }
        } else if constexpr (requires { field.Get(object); }) {
            // Starts from the current value so that a partial text merges: a vector (1, 2) read
            // from {"x":5} becomes (5, 2). Set runs only after the read succeeded, so a failure
            // leaves this field unchanged.
            auto value = field.Get(object);
            ReadJson(reader.Member(key, *found), value);
            field.Set(object, std::move(value));
        } else {
            ReadJson(reader.Member(key, *found), field.Of(object));
        }
    });
}
namespace Detail {

// Writes the first count components under the first count keys; count must not exceed N, the
// number of keys.
template <typename T, std::size_t N>
void WriteComponents(JsonWriter& writer, const T* components, const std::string_view (&keys)[N],
                     std::size_t count) {
    writer.BeginObject();
    for (std::size_t index = 0; index < count; ++index) {
        writer.Key(keys[index]);
        WriteJson(writer, components[index]);
    }
    writer.EndObject();
}

// Vectors, quaternions and colours: {"x":1,"y":2} (members that are absent keep their values) or [1,2].
template <typename T, std::size_t N>
void ReadComponents(const JsonReader& reader, T* components, const std::string_view (&keys)[N],
                    std::size_t count) {
    const JsonValue& value = reader.value();
    if (value.is_array()) {
        // The array form has no names to tell which component is absent, so its length must match
        // in lenient texts too: [1,2] for a three-component vector is an error.
        if (value.size() != count) {
            reader.Fail("expected " + std::to_string(count) + " numbers, got " +
                        std::to_string(value.size()));
        }
        for (std::size_t index = 0; index < count; ++index) {
            ReadJson(reader.Element(index), components[index]);
        }
        return;
    }
    if (!value.is_object()) {
        // Lists just the keys in use, giving for two components "an object with x, y (or an array
        // of 2)".
        std::string names;
        for (std::size_t index = 0; index < count; ++index) {
            names += (index ? ", " : "") + std::string(keys[index]);
        }
        reader.FailExpected("an object with " + names + " (or an array of " + std::to_string(count) + ")");
    }
    // Only the first count keys are known, so "z" is an unknown member for a two-component vector.
    reader.RejectUnknownMembers([&](std::string_view key) {
        for (std::size_t index = 0; index < count; ++index) {
            if (key == keys[index]) {
                return true;
            }
        }
        return false;
    });
    // Absent keys are skipped: {"y":5} read into (1, 2, 3) gives (1, 5, 3).
    for (std::size_t index = 0; index < count; ++index) {
        if (const JsonValue* found = reader.Find(keys[index])) {
            ReadJson(reader.Member(keys[index], *found), components[index]);
        }
    }
}

}  // namespace Detail

// The order of the branches matters. JsonTraits comes first, so a specialisation overrides the
// built-in form, and bool must come before the integers, because it is an integral type and would
// be written as 0 or 1.
template <typename T>
void WriteJson(JsonWriter& writer, const T& value) {
    if constexpr (HasJsonTraits<T>) {
        JsonTraits<T>::Write(writer, value);
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        Detail::WriteTree(writer, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        // Nothing is checked on the way out: an undeclared value is written as its number and
        // refused when it is read again.
        WriteJson(writer, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        writer.Int(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        writer.UInt(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        // Kept apart from double so that the shortest text is found for a float: 0.1f needs just
        // 0.1, while the same value widened to double needs 0.10000000149011612.
        writer.Float(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Double(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.String(value);
    } else if constexpr (Detail::IsOptional<T>::value) {
        if (value) {
            WriteJson(writer, *value);
        } else {
            writer.Null();
        }
    } else if constexpr (Detail::IsVector<T>::value || Detail::IsStdArray<T>::value) {
        writer.BeginArray();
        for (const auto& element : value) {
            // The cast gives WriteJson a real value_type to deduce from, even where iterating a
            // std::vector<bool> yields a proxy object.
            WriteJson(writer, static_cast<const typename T::value_type&>(element));
        }
        writer.EndArray();
    } else if constexpr (Detail::IsStringMap<T>::value) {
        writer.BeginObject();
        // A std::map writes its keys in sorted order. An unordered_map writes them in its own
        // iteration order, so equal maps may give different texts.
        for (const auto& [key, element] : value) {
            writer.Key(key);
            WriteJson(writer, element);
        }
        writer.EndObject();
    } else if constexpr (Detail::IsUniquePtr<T>::value) {
        using Pointee = typename T::element_type;
        if (!value) {
            writer.Null();
        } else if constexpr (std::is_polymorphic_v<Pointee>) {
            // The static type is only the base here, so the registry has to find the real type and
            // write its tag.
            PolymorphicTypes<Pointee>::Write(writer, *value);
        } else {
            WriteJson(writer, *value);
        }
    } else if constexpr (Detail::IsGlmVector<T>::value) {
        Detail::WriteComponents(writer, glm::value_ptr(value), Detail::kVectorKeys,
                                static_cast<std::size_t>(T::length()));
    } else if constexpr (Detail::IsGlmQuaternion<T>::value) {
        // Copied by name rather than through value_ptr, because glm can be configured to store w
        // first in memory.
        const typename T::value_type components[] = {value.x, value.y, value.z, value.w};
        Detail::WriteComponents(writer, components, Detail::kVectorKeys, 4);
    } else if constexpr (Detail::ColorLike<T>) {
        // The component type is taken from the colour itself, so Color and Color32 share this
        // branch without converting.
        const decltype(value.r) components[] = {value.r, value.g, value.b, value.a};
        Detail::WriteComponents(writer, components, Detail::kColorKeys, 4);
    } else if constexpr (Reflected<T>) {
        writer.BeginObject();
        WriteFields(writer, value);
        writer.EndObject();
    } else {
        static_assert(Detail::kUnsupported<T>,
                      "no JSON form: add a field list or a JsonTraits specialisation");
    }
}

// Mirrors the branches of WriteJson, so a change to the form of a type has to be made in both.
// Objects, optionals and plain unique_ptrs merge into what value already holds, while vectors and
// string maps are replaced as a whole.
template <typename T>
void ReadJson(const JsonReader& reader, T& value) {
    if constexpr (HasJsonTraits<T>) {
        JsonTraits<T>::Read(reader, value);
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        value = reader.value();
    } else if constexpr (std::is_same_v<T, bool>) {
        Detail::ReadBool(reader, value);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(DeclaredEnum<T>, "declare the enumeration's values with IRONPACT_ENUM");
        std::underlying_type_t<T> number{};
        Detail::ReadInteger(reader, number);
        // Checked as a number before the cast, so value never receives an undeclared one. For an
        // enumeration of 0, 1 and 2, reading 7 fails and value keeps what it had.
        if (!IsEnumValue<T>(number)) {
            reader.Fail("expected one of the values " + EnumValuesText<T>() + ", got " +
                        reader.value().dump());
        }
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        Detail::ReadInteger(reader, value);
    } else if constexpr (std::is_same_v<T, float>) {
        Detail::ReadFloat(reader, value);
    } else if constexpr (std::is_same_v<T, double>) {
        Detail::ReadDouble(reader, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        Detail::ReadString(reader, value);
    } else if constexpr (Detail::IsOptional<T>::value) {
        if (reader.value().is_null()) {
            value.reset();
            return;
        }
        // An empty optional first gets a default value to read into; a filled one is kept, so
        // members absent from the text survive.
        if (!value) {
            value.emplace();
        }
        ReadJson(reader, *value);
    } else if constexpr (Detail::IsVector<T>::value) {
        reader.ExpectArray();
        // Built aside and moved in at the end, so a bad element leaves the old vector intact.
        // Elements start value-initialised and do not inherit from the old element at the same
        // index.
        T elements;
        elements.reserve(reader.value().size());
        for (std::size_t index = 0; index < reader.value().size(); ++index) {
            typename T::value_type element{};
            ReadJson(reader.Element(index), element);
            elements.push_back(std::move(element));
        }
        value = std::move(elements);
    } else if constexpr (Detail::IsStdArray<T>::value) {
        reader.ExpectArray();
        const std::size_t count = reader.value().size();
        // A lenient text may have another length: [1] read into {7, 8, 9} gives {1, 8, 9}, and
        // elements beyond the array's size are ignored.
        if (reader.strict() && count != value.size()) {
            reader.Fail("expected an array of " + std::to_string(value.size()) + " elements, got " +
                        std::to_string(count));
        }
        for (std::size_t index = 0; index < count && index < value.size(); ++index) {
            ReadJson(reader.Element(index), value[index]);
        }
    } else if constexpr (Detail::IsStringMap<T>::value) {
        reader.ExpectObject();
        // Also built aside: keys that the text lacks are gone afterwards, unlike the members of a
        // reflected object.
        T elements;
        for (const auto& [key, member] : reader.value().items()) {
            typename T::mapped_type element{};
            ReadJson(reader.Member(key, member), element);
            elements.emplace(key, std::move(element));
        }
        value = std::move(elements);
    } else if constexpr (Detail::IsUniquePtr<T>::value) {
        using Pointee = typename T::element_type;
        if (reader.value().is_null()) {
            value.reset();
        } else if constexpr (std::is_polymorphic_v<Pointee>) {
            // The tag may name another type than the current object has, so a new object replaces
            // the old one instead of merging into it. The assignment happens after Read returns,
            // so a failure keeps the old object.
            value = PolymorphicTypes<Pointee>::Read(reader);
        } else {
            // The type is fixed here, so an existing object is reused and pointers to it stay
            // valid.
            if (!value) {
                value = std::make_unique<Pointee>();
            }
            ReadJson(reader, *value);
        }
    } else if constexpr (Detail::IsGlmVector<T>::value) {
        // Reads straight into the vector, so a failure at a later component leaves the earlier
        // ones changed; quaternions and colours go through a local copy and change only on
        // success.
        Detail::ReadComponents(reader, glm::value_ptr(value), Detail::kVectorKeys,
                               static_cast<std::size_t>(T::length()));
    } else if constexpr (Detail::IsGlmQuaternion<T>::value) {
        // Filled with the current components so that absent members keep their values.
        typename T::value_type components[] = {value.x, value.y, value.z, value.w};
        Detail::ReadComponents(reader, components, Detail::kVectorKeys, 4);
        value = T(components[3], components[0], components[1], components[2]);  // w first
    } else if constexpr (Detail::ColorLike<T>) {
        decltype(value.r) components[] = {value.r, value.g, value.b, value.a};
        Detail::ReadComponents(reader, components, Detail::kColorKeys, 4);
        value = T(components[0], components[1], components[2], components[3]);
    } else if constexpr (Reflected<T>) {
        ReadFields(reader, value);
    } else {
        static_assert(Detail::kUnsupported<T>,
                      "no JSON form: add a field list or a JsonTraits specialisation");
    }
}

// Compact JSON text of a value.
template <typename T>
std::string ToJson(const T& value) {
    JsonWriter writer;
    WriteJson(writer, value);
    return writer.Take();
}

// Fills an existing object from a lenient text (a save object's): members missing from the text keep
// their current values, unknown members are ignored. Throws JsonError; `source` names the text in it.
template <typename T>
void FromJson(std::string_view text, T& value, const std::string& source = {}) {
    // The context and the tree are named locals, so both outlive the reader made from them.
    // Parsing finishes before value is touched, so malformed text leaves it unchanged.
    JsonReadContext context(source, JsonReadContext::Mode::Lenient);
    const JsonValue tree = JsonReader::Parse(text, context);
    ReadJson(JsonReader(tree, context), value);
}

// A new T (its constructor's values) filled from a lenient text.
template <typename T>
T FromJson(std::string_view text, const std::string& source = {}) {
    // Needs a default constructor; its values are what members absent from the text end up with.
    T value{};
    FromJson(text, value, source);
    return value;
}

// Fills an object from a strict text: unknown fields, wrong types and missing required fields are errors.
template <typename T>
void FromJsonStrict(std::string_view text, T& value, const std::string& source = {}) {
    // The strict mode reaches nested values too: 3.0 for an integer, null for a string and a
    // std::array of the wrong length, which FromJson accepts, are errors here.
    JsonReadContext context(source, JsonReadContext::Mode::Strict);
    const JsonValue tree = JsonReader::Parse(text, context);
    ReadJson(JsonReader(tree, context), value);
}

}  // namespace Engine

#include "engine/reflect/MathJson.h"
#include "engine/reflect/PolymorphicTypes.h"
