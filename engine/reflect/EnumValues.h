#pragma once

#include <array>
#include <string>
#include <type_traits>

// The values of an enumeration, declared once so that data files can be checked against them: a number
// read from JSON that names no value is an error, never a value out of range.
//
//   enum class LoopType { Repeat = 0, Yoyo = 1, Increment = 2 };
//   IRONPACT_ENUM(LoopType, Repeat, Yoyo, Increment)    // at namespace scope, after the type
//
// A set of flags (values that are bits, read as any combination of them) is declared with
// IRONPACT_ENUM_FLAGS instead. Every enumeration that a field list holds must be declared (reading one
// that is not does not compile).

#define IRONPACT_ENUM(Type, ...)                                \
    [[maybe_unused]] constexpr auto IronpactEnumValues(Type*) { \
        using enum Type;                                        \
        return std::array{__VA_ARGS__};                         \
    }

#define IRONPACT_ENUM_FLAGS(Type, ...)                           \
    IRONPACT_ENUM(Type, __VA_ARGS__)                             \
    [[maybe_unused]] constexpr bool IronpactEnumIsFlags(Type*) { \
        return true;                                             \
    }

namespace Engine {

template <typename T>
concept DeclaredEnum = std::is_enum_v<T> && requires(T* tag) {
    IronpactEnumValues(tag);
};

template <typename T>
concept FlagsEnum = DeclaredEnum<T> && requires(T* tag) {
    IronpactEnumIsFlags(tag);
};

template <DeclaredEnum T>
constexpr bool IsEnumValue(std::underlying_type_t<T> number) {
    using Number = std::underlying_type_t<T>;
    Number bits{};
    for (T value : IronpactEnumValues(static_cast<T*>(nullptr))) {
        if (static_cast<Number>(value) == number) {
            return true;
        }
        bits = static_cast<Number>(bits | static_cast<Number>(value));
    }
    if constexpr (FlagsEnum<T>) {
        return (number & ~bits) == 0;
    }
    return false;
}

// "0, 1, 2" for the message of a rejected value (of flags: the bits that may be combined).
template <DeclaredEnum T>
std::string EnumValuesText() {
    std::string text;
    for (T value : IronpactEnumValues(static_cast<T*>(nullptr))) {
        text += (text.empty() ? "" : ", ") + std::to_string(static_cast<long long>(value));
    }
    return text;
}

}  // namespace Engine
