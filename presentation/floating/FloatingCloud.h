#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/IPool.h"
#include "core/tween/TweenCaseCollection.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "presentation/floating/FloatingCloudSettings.h"

namespace Lumaris {

// Bursts of currency icons on the screen canvas that spread around a source rect and then fly into a
// target rect (the coin counter), which bounces and ticks with a rising pitch as each icon lands. One
// kind of cloud is registered per name (a currency's type name, "Coins").
class FloatingCloud {
public:
    using SoundPlayer =
        std::function<void(const std::shared_ptr<Engine::AudioClip>&, float volume, float pitch)>;

    struct Data {
        std::string name;
        Engine::RecordRef<Engine::ObjectTemplate> prefab;
        std::shared_ptr<Engine::AudioClip> appearAudioClip;
        std::shared_ptr<Engine::AudioClip> collectAudioClip;
        float cloudRadius = FloatingCloudSettings::DEFAULT_RADIUS;

        std::shared_ptr<IPool> pool;  // run time
        Engine::Ref<Engine::Transform> poolContainer;
        void Init();
    };

    // One running cloud.
    class Animation : public std::enable_shared_from_this<Animation> {
    public:
        Animation(const Data& data, Engine::RectTransform* source, Engine::RectTransform* target, int amount,
                  std::function<void()> onCurrencyHittedTarget);
        void Play();
        // Stops its tweens and removes its proxy; a cloud stopped before its first landing still calls back.
        void Clear();
        Engine::RectTransform* FakeTarget() const { return fakeTargetTransform.Get(); }
        // Drops the handles of its tweens, whose callbacks hold the cloud.
        void ReleaseTweens();

    private:
        void Spread(Engine::GameObject* icon);
        void FlyIn(Engine::GameObject* icon);
        void Land(Engine::GameObject* icon);
        void HitTarget();
        void Finish();

        const Data& floatingCloudData;
        Engine::Ref<Engine::RectTransform> rectTransform;
        Engine::Ref<Engine::RectTransform> targetTransform;
        int elementsAmount;
        std::vector<Engine::Ref<Engine::GameObject>> elementsList;
        std::function<void()> onCurrencyHittedTarget;
        Engine::Ref<Engine::RectTransform> fakeTargetTransform;
        TweenCaseCollection tweenCaseCollection;
        bool currencyHittedTarget = false;
        float defaultPitch = 0.9f;
        int finishedElementsAmount = 0;
    };

    std::vector<Data> floatingCloudCases;

    // Registers the cases of this object, then the clouds of the currencies that ask for one.
    void Init();

    static void RegisterCase(const FloatingCloudSettings& settings);
    static void RegisterCase(Data data);

    static void SpawnCurrency(const std::string& key, Engine::RectTransform* rectTransform,
                              Engine::RectTransform* targetTransform, int elementsAmount,
                              const std::string& text, std::function<void()> onCurrencyHittedTarget);
    static void SpawnCurrency(std::int32_t key, Engine::RectTransform* rectTransform,
                              Engine::RectTransform* targetTransform, int elementsAmount,
                              const std::string& text, std::function<void()> onCurrencyHittedTarget);

    static void Unload();
    static void Clear();

    static bool IsRegistered(const std::string& name);
    static std::size_t ActiveCloudsCount() { return activeClouds.size(); }

    // Where the sounds go (the audio service by default).
    static void SetSoundPlayer(SoundPlayer player);
    // The currency clouds, supplied by the currency service once it has started.
    static void SetCurrencyClouds(std::function<std::vector<FloatingCloudSettings>()> source);

private:
    friend class Animation;
    static void PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, float pitch);
    static void Remove(const Animation* animation);

    static std::map<std::int32_t, std::unique_ptr<Data>> floatingCloudLink;
    static std::vector<std::shared_ptr<Animation>> activeClouds;
    static SoundPlayer soundPlayer;
    static std::function<std::vector<FloatingCloudSettings>()> currencyClouds;
};

IRONPACT_REFLECT(FloatingCloud::Data, name, prefab, appearAudioClip, collectAudioClip, cloudRadius)
IRONPACT_REFLECT(FloatingCloud, floatingCloudCases)

}  // namespace Lumaris
