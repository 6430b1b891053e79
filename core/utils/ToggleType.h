#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/reflect/Reflect.h"

namespace Engine {
class ObjectTemplate;
}

namespace Lumaris {

// An optional override: when enabled, Handle replaces its input with the stored value.
template <typename T>
class ToggleType {
public:
    ToggleType() = default;
    ToggleType(bool enabled, T value) : enabled_(enabled), value_(std::move(value)) {}

    bool Enabled() const { return enabled_; }
    const T& Value() const { return value_; }
    T Handle(const T& input) const { return enabled_ ? value_ : input; }

private:
    // Data written before the value's rename stored it as "newValue".
    friend auto IronpactFields(Engine::TypeTag<ToggleType>) {
        return Engine::FieldList(Engine::Field("enabled", &ToggleType::enabled_),
                                 Engine::Field("value", &ToggleType::value_).Alias("newValue"));
    }

    bool enabled_ = false;
    T value_{};
};

using BoolToggle = ToggleType<bool>;
using IntToggle = ToggleType<int>;
using LongToggle = ToggleType<std::int64_t>;
using FloatToggle = ToggleType<float>;
using DoubleToggle = ToggleType<double>;
using StringToggle = ToggleType<std::string>;
using ObjectToggle = ToggleType<const Engine::ObjectTemplate*>;

}  // namespace Lumaris
