#pragma once

#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// Field lists: a type declares its serialised fields once, and JSON writing, save texts, asset records
// and template component values all read that one list.
//
//   struct AudioSave { float soundVolume = 1; int mode = 0; std::vector<int> ids; };
//   IRONPACT_REFLECT(AudioSave, soundVolume, mode, ids)           // at namespace scope, after the type
//
//   class SimpleIntSave { IRONPACT_REFLECT_FRIEND(SimpleIntSave, value) int value = 0; };  // private fields
//
//   IRONPACT_REFLECT_FIELDS(Toggle, Engine::Field("value", &Toggle::value).Alias("newValue"),
//                                   Engine::Field("name", &Toggle::name).Required())
//
//   IRONPACT_REFLECT_DERIVED(SaveInitModule, InitModule, autoSaveDelay, cleanSaveStart)  // base fields first
//
// A value kept behind a getter and a setter is one field too (the setter runs when the value is read):
//   IRONPACT_REFLECT_FIELDS(Text, Engine::Accessor("text", &Text::text, &Text::SetText))
//
// Fields are written in list order. For a class template, write the function by hand:
//   template <typename T> auto IronpactFields(Engine::TypeTag<Pair<T>>) { return Engine::FieldList(...); }

namespace Engine {

// Names a type for overload resolution without converting to its bases (a derived type without its own
// list is not silently treated as its base).
template <typename T>
struct TypeTag {};

// What every field has: its name in files, an optional former name and whether strict records need it.
template <typename Self>
class FieldName {
public:
    constexpr explicit FieldName(std::string_view name) : name_(name) {}

    // Data stored under `oldName` (the field's former name) is read into this field.
    constexpr Self Alias(std::string_view oldName) const {
        Self copy = static_cast<const Self&>(*this);
        static_cast<FieldName&>(copy).alias_ = oldName;
        return copy;
    }
    // A strict record that lacks this field is an error (otherwise, and in lenient texts, a missing field
    // keeps its current value).
    constexpr Self Required() const {
        Self copy = static_cast<const Self&>(*this);
        static_cast<FieldName&>(copy).required_ = true;
        return copy;
    }

    constexpr std::string_view name() const { return name_; }
    constexpr std::string_view alias() const { return alias_; }
    constexpr bool required() const { return required_; }
    constexpr bool Matches(std::string_view key) const {
        return key == name_ || (!alias_.empty() && key == alias_);
    }

private:
    std::string_view name_;
    std::string_view alias_{};
    bool required_ = false;
};

template <typename Owner, typename Member>
class Field : public FieldName<Field<Owner, Member>> {
public:
    using OwnerType = Owner;
    using MemberType = Member;

    constexpr Field(std::string_view name, Member Owner::*member) : FieldName<Field>(name), member_(member) {}

    template <typename Object>
    constexpr auto& Of(Object& object) const {
        return object.*member_;
    }

private:
    Member Owner::*member_;
};

namespace Detail {

template <typename Getter>
struct GetterTraits;
template <typename Result, typename Class>
struct GetterTraits<Result (Class::*)() const> {
    using Value = std::remove_cvref_t<Result>;
};
template <typename Result, typename Class>
struct GetterTraits<Result (Class::*)() const noexcept> {
    using Value = std::remove_cvref_t<Result>;
};

}  // namespace Detail

// A field read through `getter` and written through `setter` (member functions). Reading a text starts
// from the current value, so members that a nested value's text leaves out keep theirs. `Value` is the
// form the value takes in files; it defaults to what the getter returns, and may be a handle the getter's
// pointer converts to (Ref<T> for a T*), which then hands the setter its Get().
template <typename Value, typename Getter, typename Setter>
class AccessorField : public FieldName<AccessorField<Value, Getter, Setter>> {
public:
    using MemberType = Value;

    constexpr AccessorField(std::string_view name, Getter getter, Setter setter)
        : FieldName<AccessorField>(name), getter_(getter), setter_(setter) {}

    template <typename Object>
    Value Get(const Object& object) const {
        return Value(std::invoke(getter_, object));
    }
    template <typename Object>
    void Set(Object& object, Value value) const {
        if constexpr (std::is_invocable_v<Setter, Object&, Value>) {
            std::invoke(setter_, object, std::move(value));
        } else {
            std::invoke(setter_, object, value.Get());
        }
    }

private:
    Getter getter_;
    Setter setter_;
};

template <typename Value = void, typename Getter, typename Setter>
requires std::is_member_function_pointer_v<Getter> && std::is_member_function_pointer_v<Setter>
constexpr auto Accessor(std::string_view name, Getter getter, Setter setter) {
    using Stored =
        std::conditional_t<std::is_void_v<Value>, typename Detail::GetterTraits<Getter>::Value, Value>;
    return AccessorField<Stored, Getter, Setter>(name, getter, setter);
}

template <typename... Fields>
constexpr auto FieldList(Fields... fields) {
    return std::tuple<Fields...>(fields...);
}

// True for types with a field list (found through IronpactFields in the type's namespace).
template <typename T>
concept Reflected = requires {
    IronpactFields(TypeTag<T>{});
};

template <Reflected T>
constexpr auto FieldsOf() {
    return IronpactFields(TypeTag<T>{});
}

// Calls fn(field) for every field of T, in list order.
template <Reflected T, typename Fn>
constexpr void ForEachField(Fn&& fn) {
    std::apply([&](const auto&... field) { (fn(field), ...); }, FieldsOf<T>());
}

}  // namespace Engine

#define IRONPACT_REFLECT_PARENS ()
// Up to 256 fields: each level multiplies the rescans that drive the recursion below.
#define IRONPACT_REFLECT_EXPAND(...) \
    IRONPACT_REFLECT_EXPAND4(        \
        IRONPACT_REFLECT_EXPAND4(IRONPACT_REFLECT_EXPAND4(IRONPACT_REFLECT_EXPAND4(__VA_ARGS__))))
#define IRONPACT_REFLECT_EXPAND4(...) \
    IRONPACT_REFLECT_EXPAND3(         \
        IRONPACT_REFLECT_EXPAND3(IRONPACT_REFLECT_EXPAND3(IRONPACT_REFLECT_EXPAND3(__VA_ARGS__))))
#define IRONPACT_REFLECT_EXPAND3(...) \
    IRONPACT_REFLECT_EXPAND2(         \
        IRONPACT_REFLECT_EXPAND2(IRONPACT_REFLECT_EXPAND2(IRONPACT_REFLECT_EXPAND2(__VA_ARGS__))))
#define IRONPACT_REFLECT_EXPAND2(...) \
    IRONPACT_REFLECT_EXPAND1(         \
        IRONPACT_REFLECT_EXPAND1(IRONPACT_REFLECT_EXPAND1(IRONPACT_REFLECT_EXPAND1(__VA_ARGS__))))
#define IRONPACT_REFLECT_EXPAND1(...) __VA_ARGS__
#define IRONPACT_REFLECT_EACH(Type, member, ...) \
    ::Engine::Field(#member, &Type::member)      \
        __VA_OPT__(, IRONPACT_REFLECT_AGAIN IRONPACT_REFLECT_PARENS(Type, __VA_ARGS__))
#define IRONPACT_REFLECT_AGAIN() IRONPACT_REFLECT_EACH
#define IRONPACT_REFLECT_NAMES(Type, ...) \
    __VA_OPT__(IRONPACT_REFLECT_EXPAND(IRONPACT_REFLECT_EACH(Type, __VA_ARGS__)))

#define IRONPACT_REFLECT(Type, ...)                                            \
    inline auto IronpactFields(::Engine::TypeTag<Type>) {                      \
        return ::Engine::FieldList(IRONPACT_REFLECT_NAMES(Type, __VA_ARGS__)); \
    }
#define IRONPACT_REFLECT_FRIEND(Type, ...)                                     \
    friend auto IronpactFields(::Engine::TypeTag<Type>) {                      \
        return ::Engine::FieldList(IRONPACT_REFLECT_NAMES(Type, __VA_ARGS__)); \
    }
#define IRONPACT_REFLECT_FIELDS(Type, ...)                \
    inline auto IronpactFields(::Engine::TypeTag<Type>) { \
        return ::Engine::FieldList(__VA_ARGS__);          \
    }
#define IRONPACT_REFLECT_DERIVED(Type, Base, ...)                                              \
    inline auto IronpactFields(::Engine::TypeTag<Type>) {                                      \
        return std::tuple_cat(::Engine::FieldsOf<Base>(),                                      \
                              ::Engine::FieldList(IRONPACT_REFLECT_NAMES(Type, __VA_ARGS__))); \
    }
