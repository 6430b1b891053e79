#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Collider;

// Remembers which collider pairs touch, step after step, and turns that into enter, stay and exit
// events. A pair is either a trigger pair or a collision pair; a collider that changes kind ends one
// and starts the other.
class ContactTracker {
public:
    enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

    struct Event {
        EventKind kind;
        Ref<Collider> a;
        Ref<Collider> b;
        Vector3 relativeVelocity{0.0f};      // of b relative to a
        std::vector<ContactPoint> contacts;  // as seen from a
    };

    // Records that a and b touch in the current step. `contact` is seen from a.
    void Touch(Collider& a, Collider& b, bool trigger, const ContactPoint& contact,
               const Vector3& relativeVelocity);
    // Ends the step: enter for new pairs, stay for trigger pairs still touching, exit for the others.
    std::vector<Event> FinishStep();
    // Ends every pair of the collider (exit events, in pair order).
    std::vector<Event> Forget(const Collider& collider);
    bool Has(const Collider& a, const Collider& b, bool trigger) const;
    std::size_t PairCount() const { return pairs_.size(); }
    void Clear() { pairs_.clear(); }

private:
    using Key = std::tuple<std::uint32_t, std::uint32_t, bool>;
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
        bool seen = false;
        bool fresh = true;
        Vector3 relativeVelocity{0.0f};
        std::vector<ContactPoint> contacts;
    };
    static Key KeyOf(const Collider& a, const Collider& b, bool trigger);
    static Event ExitOf(const Key& key, const Pair& pair);

    std::map<Key, Pair> pairs_;
};

}  // namespace Engine
