#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/tween/CustomEasingFunction.h"
#include "core/tween/IEasingFunction.h"
#include "engine/reflect/EnumValues.h"

namespace Lumaris {

// The shared easing functions, looked up by type, and the registry of named curve easings.
class Ease {
public:
    // "Elastin" is the type's own spelling.
    enum class Type {
        Linear,
        QuadIn,
        QuadOut,
        QuadOutIn,
        CubicIn,
        CubicOut,
        CubicInOut,
        QuartIn,
        QuartOut,
        QuartInOut,
        QuintIn,
        QuintOut,
        QuintInOut,
        SineIn,
        SineOut,
        SineInOut,
        CircIn,
        CircOut,
        CircInOut,
        ExpoIn,
        ExpoOut,
        ExpoInOut,
        ElasticIn,
        ElasticOut,
        ElastinInOut,
        BackIn,
        BackOut,
        BackInOut,
        BounceIn,
        BounceOut,
        BounceInOut,
    };
    static constexpr int TYPE_COUNT = 31;

    static constexpr float PI = 3.1415927f;
    static constexpr float HALF_PI = 1.5707964f;

    static const std::shared_ptr<const IEasingFunction>& GetFunction(Type type);
    static float Interpolate(float p, Type type);

    // Registers the named curves (the first of two with the same name wins) and builds "default".
    static void Init(std::vector<CustomEasingFunction> functions);
    // The registered function, or "default" (linear on 0 to 1) with an error when it is missing.
    static std::shared_ptr<const CustomEasingFunction> GetCustomEasingFunction(const std::string& name);
    static std::shared_ptr<const CustomEasingFunction> GetCustomEasingFunction(std::int32_t nameHash);
    static std::int32_t NameHash(const std::string& name);

    static float BounceEaseIn(float p);
    static float BounceEaseOut(float p);
    static float BounceEaseInOut(float p);

private:
    static const std::shared_ptr<const CustomEasingFunction>& DefaultFunction();

    static std::vector<std::shared_ptr<const CustomEasingFunction>> customEasingFunctions;
    static std::unordered_map<std::int32_t, std::size_t> customEasingFunctionsLink;
    static std::shared_ptr<const CustomEasingFunction> defaultEasingFunction;
};
IRONPACT_ENUM(Ease::Type, Linear, QuadIn, QuadOut, QuadOutIn, CubicIn, CubicOut, CubicInOut, QuartIn,
              QuartOut, QuartInOut, QuintIn, QuintOut, QuintInOut, SineIn, SineOut, SineInOut, CircIn,
              CircOut, CircInOut, ExpoIn, ExpoOut, ExpoInOut, ElasticIn, ElasticOut, ElastinInOut, BackIn,
              BackOut, BackInOut, BounceIn, BounceOut, BounceInOut)

}  // namespace Lumaris
