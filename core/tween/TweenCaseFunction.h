#pragma once

#include <concepts>
#include <utility>

#include "core/tween/TweenCase.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Lumaris {

// How a case holds its target. Components are held through handles, so a destroyed target reads as
// gone instead of dangling. Families whose targets are not components specialise this.
template <typename T>
struct TweenTargetTraits;

template <typename T>
requires std::derived_from<T, Engine::Component>
struct TweenTargetTraits<T> {
    using Handle = Engine::Ref<T>;
    static Handle Hold(T* target) { return Handle(target); }
    static T* Resolve(const Handle& handle) { return handle.Get(); }
    static Engine::GameObject* Owner(T* target) { return target ? target->gameObject() : nullptr; }
};

// A case that changes one value of one engine object from a start value to a result value.
template <typename TBaseObject, typename TValue>
class TweenCaseFunction : public TweenCase {
public:
    using Traits = TweenTargetTraits<TBaseObject>;

    TweenCaseFunction(TBaseObject* target, TValue result)
        : tweenObject(Traits::Hold(target)), resultValue(std::move(result)) {
        parentObject = Traits::Owner(target);
    }

    // The target and its scene object still exist.
    bool Validate() override { return ParentExists() && Traits::Resolve(tweenObject) != nullptr; }

    const TValue& StartValue() const { return startValue; }
    const TValue& ResultValue() const { return resultValue; }

protected:
    // Null once the target is gone (a callback earlier in the step may have destroyed it).
    TBaseObject* Target() const { return Traits::Resolve(tweenObject); }

    typename Traits::Handle tweenObject;
    TValue startValue{};
    TValue resultValue;
};

}  // namespace Lumaris
