/*
 * Stores callbacks in one vector and calls them in order, tolerating changes to the list while a
 * call is running. Removal just flags an entry; Compact erases flagged entries once no Invoke is
 * active, so the indices of running loops stay valid. Subscribers with an Object target also carry
 * its slot and generation, which Invoke resolves before calling.
 */
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

// A multicast callback. Subscribers are called in subscription order and removed by identity: a
// (target, member function) pair, or the token returned for a plain function. A subscriber whose target
// Object was destroyed is skipped and dropped. Adding or removing during a call is safe: the call
// walks the subscribers present when it began, skipping the ones removed since.
template <typename... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    // Tokens count up from 1 and are shared with the member function overload, which uses one but
    // does not return it.
    int Add(Function function) {
        Subscriber subscriber;
        subscriber.token = ++nextToken_;
        subscriber.function = std::move(function);
        subscribers_.push_back(std::move(subscriber));
        return subscribers_.back().token;
    }

    template <typename T>
    void Add(T* target, void (T::*method)(Args...)) {
        Subscriber subscriber;
        subscriber.token = ++nextToken_;
        subscriber.target = target;
        subscriber.method = MethodKey(method);
        // Only targets derived from Object can be checked for destruction. Others keep slot 0,
        // which skips the check, so they must be removed before the target dies.
        if constexpr (std::is_base_of_v<Object, T>) {
            subscriber.slot = target->GetInstanceID();
            subscriber.generation = target->Generation();
        }
        subscriber.function = [target, method](Args... args) { (target->*method)(args...); };
        subscribers_.push_back(std::move(subscriber));
    }

    void Remove(int token) {
        for (auto& subscriber : subscribers_) {
            if (subscriber.token == token && !subscriber.removed) {
                subscriber.removed = true;
                break;
            }
        }
        Compact();
    }

    template <typename T>
    void Remove(T* target, void (T::*method)(Args...)) {
        const auto key = MethodKey(method);
        // Searches from the back, so when the same pair was added twice, the latest subscription
        // goes and the earlier one stays.
        for (auto it = subscribers_.rbegin(); it != subscribers_.rend(); ++it) {
            if (!it->removed && it->target == target && it->method == key) {
                it->removed = true;
                break;
            }
        }
        Compact();
    }

    void Invoke(Args... args) {
        ++depth_;
        // Fixed at the start, so subscribers added during the call wait for the next Invoke.
        const std::size_t count = subscribers_.size();
        for (std::size_t i = 0; i < count && i < subscribers_.size(); ++i) {
            Subscriber& subscriber = subscribers_[i];
            if (subscriber.removed) {
                continue;
            }
            if (subscriber.slot != 0 && !Object::Resolve(subscriber.slot, subscriber.generation)) {
                subscriber.removed = true;
                continue;
            }
            // The copy also survives an Add from inside the call, which may reallocate the vector
            // and leave the reference above dangling.
            Function function = subscriber.function;  // the subscriber may be removed by its own call
            function(args...);
        }
        --depth_;
        Compact();
    }

    void Clear() {
        for (auto& subscriber : subscribers_) {
            subscriber.removed = true;
        }
        Compact();
    }

    bool IsEmpty() const {
        for (const auto& subscriber : subscribers_) {
            if (!subscriber.removed) {
                return false;
            }
        }
        return true;
    }

    int Count() const {
        int count = 0;
        for (const auto& subscriber : subscribers_) {
            count += subscriber.removed ? 0 : 1;
        }
        return count;
    }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    template <typename M>
    static Key MethodKey(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        // Zeroed first, so bytes that a smaller member pointer leaves unused compare equal. The
        // key exists because pointers to members of different classes have different types and
        // cannot share one field.
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    struct Subscriber {
        int token = 0;
        const void* target = nullptr;
        Key method{};
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
        bool removed = false;
        Function function;
    };

    void Compact() {
        // With one Invoke nested in another, depth_ is 2; the inner one leaves it at 1 and erases
        // nothing, and the outer one brings it to 0 and cleans up.
        if (depth_ == 0) {
            std::erase_if(subscribers_, [](const Subscriber& subscriber) { return subscriber.removed; });
        }
    }

    std::vector<Subscriber> subscribers_;
    int nextToken_ = 0;
    int depth_ = 0;
};

}  // namespace Engine
