#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

// Shortest text that reads back to the same value, with '.' whatever the locale ("0.1", "3", "-2.5").
template <std::floating_point F>
std::string ToText(F value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <std::integral I>
requires(!std::same_as<I, bool>) std::string ToText(I value) {
    return std::to_string(value);
}

inline std::string ToText(bool value) {
    return value ? "True" : "False";
}
inline std::string ToText(std::string_view value) {
    return std::string(value);
}
inline std::string ToText(const std::string& value) {
    return value;
}
inline std::string ToText(const char* value) {
    return value ? std::string(value) : std::string();
}

template <typename T>
requires std::is_enum_v<T> std::string ToText(T value) {
    return std::to_string(static_cast<std::underlying_type_t<T>>(value));
}

namespace Detail {
std::string FormatPositional(std::string_view pattern, const std::string* arguments, std::size_t count);
}

// Positional formatting: Format("{0} e{1}", "Bullet", 3) gives "Bullet e3". "{{" and "}}" are literal
// braces; an index with no argument is kept as written.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return Detail::FormatPositional(pattern, nullptr, 0);
    } else {
        const std::string texts[] = {ToText(args)...};
        return Detail::FormatPositional(pattern, texts, sizeof...(Args));
    }
}

}  // namespace Engine
