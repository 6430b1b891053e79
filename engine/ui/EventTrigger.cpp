#include "engine/ui/EventTrigger.h"

namespace Engine {

Event<BaseEventData&>& EventTrigger::Add(EventTriggerType type) {
    triggers_.push_back(std::make_unique<Entry>(Entry{type, {}}));
    return triggers_.back()->callback;
}

void EventTrigger::Raise(EventTriggerType type, BaseEventData& data) {
    // Entries added by a callback wait for the next event.
    const std::size_t count = triggers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (triggers_[i]->eventID == type) {
            triggers_[i]->callback.Invoke(data);
        }
    }
}

}  // namespace Engine
