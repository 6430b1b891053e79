#include "engine/scene/Object.h"

#include <vector>

namespace Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

// Slot 0 is never used, so a zero handle is always null.
struct Registry {
    std::vector<Slot> slots{1};
    std::vector<std::uint32_t> freeSlots;
};

// Never destroyed: scenes and other statics free their objects while statics go at exit.
Registry& TheRegistry() {
    static Registry* registry = new Registry;
    return *registry;
}

}  // namespace

Object::Object() {
    Registry& registry = TheRegistry();
    if (!registry.freeSlots.empty()) {
        slot_ = registry.freeSlots.back();
        registry.freeSlots.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(registry.slots.size());
        registry.slots.emplace_back();
    }
    Slot& slot = registry.slots[slot_];
    slot.object = this;
    generation_ = ++slot.generation;
}

Object::~Object() {
    Registry& registry = TheRegistry();
    Slot& slot = registry.slots[slot_];
    slot.object = nullptr;
    ++slot.generation;
    registry.freeSlots.push_back(slot_);
}

Object* Object::Resolve(std::uint32_t slot, std::uint32_t generation) {
    const Registry& registry = TheRegistry();
    if (slot >= registry.slots.size()) {
        return nullptr;
    }
    const Slot& entry = registry.slots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

}  // namespace Engine
