/*
 * Compares the touches of one step with the pairs kept from earlier steps. Touch marks pairs as
 * seen; FinishStep, called once after the step's touches, reports the changes and clears the
 * marks. A pair is stored once whichever way round it is named, with the lower instance id as its
 * a.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace Engine {
namespace {

// A few points are enough for a behaviour to read where it was hit.
constexpr std::size_t kMaxContactsPerPair = 4;

}  // namespace

ContactTracker::Key ContactTracker::KeyOf(const Collider& a, const Collider& b, bool trigger) {
    const std::uint32_t idA = a.GetInstanceID();
    const std::uint32_t idB = b.GetInstanceID();
    return {std::min(idA, idB), std::max(idA, idB), trigger};
}

void ContactTracker::Touch(Collider& a, Collider& b, bool trigger, const ContactPoint& contact,
                           const Vector3& relativeVelocity) {
    const Key key = KeyOf(a, b, trigger);
    // Data given the other way round is turned to match the stored order: for ids 9 and 4,
    // collider 4 becomes a, and the velocity and normals change sign.
    const bool swapped = a.GetInstanceID() > b.GetInstanceID();
    auto [it, inserted] = pairs_.try_emplace(key);
    Pair& pair = it->second;
    if (inserted) {
        pair.a = swapped ? &b : &a;
        pair.b = swapped ? &a : &b;
    }
    // The first touch of a step replaces the previous step's contacts and velocity; later ones
    // only add points up to the limit.
    if (!pair.seen) {
        pair.seen = true;
        pair.contacts.clear();
        pair.relativeVelocity = swapped ? -relativeVelocity : relativeVelocity;
    }
    if (pair.contacts.size() < kMaxContactsPerPair) {
        ContactPoint point = contact;
        if (swapped) {
            point.normal = -point.normal;
        }
        pair.contacts.push_back(point);
    }
}

ContactTracker::Event ContactTracker::ExitOf(const Key& key, const Pair& pair) {
    const bool trigger = std::get<2>(key);
    return {trigger ? EventKind::TriggerExit : EventKind::CollisionExit, pair.a, pair.b, {}, {}};
}

std::vector<ContactTracker::Event> ContactTracker::FinishStep() {
    std::vector<Event> events;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& pair = it->second;
        const bool trigger = std::get<2>(it->first);
        // Not touched since the last FinishStep, so the pair has parted. erase already returns the
        // next element, hence the continue past the increment.
        if (!pair.seen) {
            events.push_back(ExitOf(it->first, pair));
            it = pairs_.erase(it);
            continue;
        }
        // A pair is fresh until its first FinishStep, so enter comes once. A collision pair that
        // keeps touching yields no event.
        if (pair.fresh) {
            events.push_back({trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, pair.a, pair.b,
                              pair.relativeVelocity, pair.contacts});
        } else if (trigger) {
            events.push_back({EventKind::TriggerStay, pair.a, pair.b, {}, {}});
        }
        pair.fresh = false;
        pair.seen = false;
        ++it;
    }
    return events;
}

std::vector<ContactTracker::Event> ContactTracker::Forget(const Collider& collider) {
    std::vector<Event> events;
    const std::uint32_t id = collider.GetInstanceID();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (std::get<0>(it->first) == id || std::get<1>(it->first) == id) {
            events.push_back(ExitOf(it->first, it->second));
            // Erasing here keeps the next FinishStep from reporting the same exit again.
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    return events;
}

bool ContactTracker::Has(const Collider& a, const Collider& b, bool trigger) const {
    return pairs_.contains(KeyOf(a, b, trigger));
}

}  // namespace Engine
