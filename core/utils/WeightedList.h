#pragma once

#include <vector>

#include "core/utils/WeightedItem.h"
#include "engine/math/Random.h"
#include "engine/platform/Debug.h"
#include "engine/reflect/Reflect.h"
#include "engine/util/Format.h"

namespace Engine {
class ObjectTemplate;
}

namespace Lumaris {

// Items drawn at random in proportion to their weights; weights need not add up to 1. An item of
// weight 0 is never drawn (unless every weight is 0). Negative weights are refused when items are
// added, and count as 0 (with an error) if they arrive through loaded data.
template <typename T>
class WeightedList {
public:
    WeightedList() = default;
    explicit WeightedList(std::vector<WeightedItem<T>> items) {
        for (auto& item : items) {
            Add(std::move(item));
        }
    }

    const std::vector<WeightedItem<T>>& Items() const { return items_; }

    // The sum of the weights that can be drawn (negative ones count as 0).
    float TotalWeight() const {
        float total = 0.0f;
        for (const auto& item : items_) {
            total += DrawWeight(item);
        }
        return total;
    }

    void Add(WeightedItem<T> item) {
        if (item.Weight() < 0.0f) {
            Engine::Debug::LogError(
                Engine::Format("[WeightedList] Negative weight {0} refused.", item.Weight()));
            return;
        }
        items_.push_back(std::move(item));
    }

    T GetRandomItem() const {
        return GetRandomItem([](float total) { return Engine::Random::Range(0.0f, total); });
    }

    // The same pick with the draw given: `draw(total)` returns a value in [0, total].
    template <typename Draw>
    T GetRandomItem(Draw draw) const {
        if (items_.empty()) {
            Engine::Debug::LogError("Weighted list can't be empty");
            return T{};
        }
        ReportNegativeWeights();
        const float total = TotalWeight();
        if (total <= 0.0f) {
            Engine::Debug::LogWarning("All weights are 0. Returning element with index 0.");
            return items_.front().Item();
        }
        const float drawn = draw(total);
        float runningSum = 0.0f;
        for (const auto& item : items_) {
            const float weight = DrawWeight(item);
            runningSum += weight;
            // A zero weight never wins, even for a draw of exactly 0.
            if (weight > 0.0f && runningSum >= drawn) {
                return item.Item();
            }
        }
        return FirstDrawable();
    }

private:
    friend auto IronpactFields(Engine::TypeTag<WeightedList>) {
        return Engine::FieldList(Engine::Field("items", &WeightedList::items_));
    }

    static float DrawWeight(const WeightedItem<T>& item) {
        return item.Weight() > 0.0f ? item.Weight() : 0.0f;
    }

    void ReportNegativeWeights() const {
        for (std::size_t index = 0; index < items_.size(); ++index) {
            if (items_[index].Weight() < 0.0f) {
                Engine::Debug::LogError(
                    Engine::Format("[WeightedList] Negative weight {0} at index {1} counts as 0.",
                                   items_[index].Weight(), index));
            }
        }
    }

    // Rounding can leave the draw above the last running sum: fall back to the first drawable item.
    T FirstDrawable() const {
        for (const auto& item : items_) {
            if (item.Weight() > 0.0f) {
                return item.Item();
            }
        }
        return items_.front().Item();
    }

    std::vector<WeightedItem<T>> items_;
};

// The weighted list of object templates.
using PrefabsWeightedList = WeightedList<const Engine::ObjectTemplate*>;

}  // namespace Lumaris
