#pragma once

#include <utility>

#include "engine/reflect/Reflect.h"

namespace Lumaris {

// An item with the weight of its chance to be drawn from a WeightedList.
template <typename I>
class WeightedItem {
public:
    WeightedItem() = default;
    WeightedItem(float weight, I item) : weight_(weight), item_(std::move(item)) {}

    float Weight() const { return weight_; }
    const I& Item() const { return item_; }

private:
    friend auto IronpactFields(Engine::TypeTag<WeightedItem>) {
        return Engine::FieldList(Engine::Field("weight", &WeightedItem::weight_),
                                 Engine::Field("item", &WeightedItem::item_));
    }

    float weight_ = 1.0f;
    I item_{};
};

}  // namespace Lumaris
