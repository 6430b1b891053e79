/*
 * Finds easing functions, either built in by type or custom by name or name hash, and computes the
 * bounce curves. Init replaces the custom set: it prepares each function, stores it in a vector
 * and links its name hash to its index there. Lookups go through that link and fall back to a
 * linear default with a logged error, so callers always get a usable function. The custom tables
 * are shared static state without a lock.
 */
#include "core/tween/Ease.h"

#include <array>

#include "core/tween/EasingFunctions.h"
#include "engine/math/AnimationCurve.h"
#include "engine/platform/Debug.h"
#include "engine/util/Format.h"
#include "engine/util/StringHash.h"

namespace Lumaris {
namespace {

using F = EasingFunctions;
using FunctionTable = std::array<std::shared_ptr<const IEasingFunction>, Ease::TYPE_COUNT>;

const FunctionTable& SharedFunctions() {
    // GetFunction indexes this table with the type's numeric value, so the order here must match
    // the enumeration. An entry left out would still compile, shifting later functions and leaving
    // a null pointer at the end.
    static const FunctionTable functions = {
        std::make_shared<F::LinearEasingFunction>(),       std::make_shared<F::QuadInEasingFunction>(),
        std::make_shared<F::QuadOutEasingFunction>(),      std::make_shared<F::QuadOutInEasingFunction>(),
        std::make_shared<F::CubicInEasingFunction>(),      std::make_shared<F::CubicOutEasingFunction>(),
        std::make_shared<F::CubicInOutEasingFunction>(),   std::make_shared<F::QuartInEasingFunction>(),
        std::make_shared<F::QuartOutEasingFunction>(),     std::make_shared<F::QuartInOutEasingFunction>(),
        std::make_shared<F::QuintInEasingFunction>(),      std::make_shared<F::QuintOutEasingFunction>(),
        std::make_shared<F::QuintInOutEasingFunction>(),   std::make_shared<F::SineInEasingFunction>(),
        std::make_shared<F::SineOutEasingFunction>(),      std::make_shared<F::SineInOutEasingFunction>(),
        std::make_shared<F::CircInEasingFunction>(),       std::make_shared<F::CircOutEasingFunction>(),
        std::make_shared<F::CircInOutEasingFunction>(),    std::make_shared<F::ExpoInEasingFunction>(),
        std::make_shared<F::ExpoOutEasingFunction>(),      std::make_shared<F::ExpoInOutEasingFunction>(),
        std::make_shared<F::ElasticInEasingFunction>(),    std::make_shared<F::ElasticOutEasingFunction>(),
        std::make_shared<F::ElastinInOutEasingFunction>(), std::make_shared<F::BackInEasingFunction>(),
        std::make_shared<F::BackOutEasingFunction>(),      std::make_shared<F::BackInOutEasingFunction>(),
        std::make_shared<F::BounceInEasingFunction>(),     std::make_shared<F::BounceOutEasingFunction>(),
        std::make_shared<F::BounceInOutEasingFunction>(),
    };
    return functions;
}

// A straight line from (0, 0) to (1, 1), so progress comes back unchanged. Init is needed here
// too, or the curve would be read at time 0 throughout.
std::shared_ptr<const CustomEasingFunction> MakeDefaultFunction() {
    auto function = std::make_shared<CustomEasingFunction>(
        "default", Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    function->Init();
    return function;
}

}  // namespace

std::vector<std::shared_ptr<const CustomEasingFunction>> Ease::customEasingFunctions;
std::unordered_map<std::int32_t, std::size_t> Ease::customEasingFunctionsLink;
std::shared_ptr<const CustomEasingFunction> Ease::defaultEasingFunction;

const std::shared_ptr<const IEasingFunction>& Ease::GetFunction(Type type) {
    return SharedFunctions()[static_cast<std::size_t>(type)];
}

float Ease::Interpolate(float p, Type type) {
    return GetFunction(type)->Interpolate(p);
}

void Ease::Init(std::vector<CustomEasingFunction> functions) {
    // Both containers are cleared together because the link holds indices into the vector.
    // Functions handed out earlier live on through their shared pointers.
    customEasingFunctions.clear();
    customEasingFunctionsLink.clear();
    for (std::size_t index = 0; index < functions.size(); ++index) {
        auto function = std::make_shared<CustomEasingFunction>(std::move(functions[index]));
        // Done while the function is still mutable; once stored, it is reachable only as const.
        function->Init();
        // emplace leaves an existing key alone, so the first of two functions with one hash keeps
        // the link. The name must be read before the pointer is moved away below.
        customEasingFunctionsLink.emplace(NameHash(function->Name()), index);
        customEasingFunctions.push_back(std::move(function));
    }
    defaultEasingFunction = MakeDefaultFunction();
}

std::shared_ptr<const CustomEasingFunction> Ease::GetCustomEasingFunction(const std::string& name) {
    const auto found = customEasingFunctionsLink.find(NameHash(name));
    // The hash alone does not prove a match, so the name is compared as well before the linked
    // function is returned.
    if (found != customEasingFunctionsLink.end() && customEasingFunctions[found->second]->Name() == name) {
        return customEasingFunctions[found->second];
    }
    // Two names with one hash: the map holds the first, so look the others up by name.
    for (const auto& function : customEasingFunctions) {
        if (function->Name() == name) {
            return function;
        }
    }
    Engine::Debug::LogError(Engine::Format("[Tween]: Custom easing {0} is missing!", name));
    return DefaultFunction();
}

// With only a hash there is no name to compare: if two names share it, the function registered
// first is returned.
std::shared_ptr<const CustomEasingFunction> Ease::GetCustomEasingFunction(std::int32_t nameHash) {
    const auto found = customEasingFunctionsLink.find(nameHash);
    if (found != customEasingFunctionsLink.end()) {
        return customEasingFunctions[found->second];
    }
    Engine::Debug::LogError("[Tween]: Custom easing is missing!");
    return DefaultFunction();
}

std::int32_t Ease::NameHash(const std::string& name) {
    return Engine::StringHash::Of(name);
}

const std::shared_ptr<const CustomEasingFunction>& Ease::DefaultFunction() {
    // Lookups before Init still get the linear fallback.
    if (!defaultEasingFunction) {
        defaultEasingFunction = MakeDefaultFunction();
    }
    return defaultEasingFunction;
}

// The ease-out curve turned about its centre: for p = 0.5 it gives 1 - 0.71875 = 0.28125.
float Ease::BounceEaseIn(float p) {
    return 1.0f - BounceEaseOut(1.0f - p);
}

// Four parabolas joined end to end, each meeting the next at a height of about 1, the moment of
// impact. The limits are 4/11, 8/11 and 9/10, so changing a limit or a coefficient alone makes the
// value jump there.
float Ease::BounceEaseOut(float p) {
    if (p < 0.36363637f) {
        return p * 121.0f * p * 0.0625f;
    }
    if (p < 0.72727275f) {
        // Dips to 0.7 near p = 0.545 between two impacts; p = 0.5 gives 2.26875 - 4.95 + 3.4 =
        // 0.71875.
        return 9.075f * p * p - 9.9f * p + 3.4f;
    }
    if (p < 0.9f) {
        return 12.066482f * p * p - 19.635458f * p + 8.898061f;
    }
    // The last and smallest bounce, ending at 10.8 - 20.52 + 10.72 = 1 for p = 1.
    return 10.8f * p * p - 20.52f * p + 10.72f;
}

// Each half of the progress is stretched to 0 to 1 and its result halved: p = 0.25 gives 0.5 *
// 0.28125 = 0.140625, and p = 0.75 gives 0.5 * 0.71875 + 0.5 = 0.859375. The halves meet at 0.5.
float Ease::BounceEaseInOut(float p) {
    if (p < 0.5f) {
        return 0.5f * BounceEaseIn(2.0f * p);
    }
    return 0.5f * BounceEaseOut(2.0f * p - 1.0f) + 0.5f;
}

}  // namespace Lumaris
