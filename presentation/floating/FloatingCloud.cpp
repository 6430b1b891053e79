/*
 * Registers kinds of icon clouds under the hash of their name and runs bursts of pooled icons from
 * a source rect to a target rect. SpawnCurrency creates an Animation, lists it in activeClouds and
 * plays it; each icon then goes through Spread, FlyIn and Land, and the last landing finishes the
 * cloud. The reward callback runs once per cloud, at the first landing, or earlier if nothing can
 * fly or the cloud is cut short. Running clouds refer to the registered data directly, so Clear
 * ends them before it drops the registry.
 */
#include "presentation/floating/FloatingCloud.h"

#include <algorithm>

#include "core/pool/Pool.h"
#include "core/pool/PoolManager.h"
#include "core/tween/Ease.h"
#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "engine/math/Random.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/util/Format.h"
#include "engine/util/StringHash.h"
#include "presentation/audio/AudioController.h"
#include "presentation/floating/SpriteIconPool.h"

namespace Lumaris {

// Data is held by pointer, so its address stays the same while other kinds are registered; running
// animations keep a reference to it.
std::map<std::int32_t, std::unique_ptr<FloatingCloud::Data>> FloatingCloud::floatingCloudLink;
std::vector<std::shared_ptr<FloatingCloud::Animation>> FloatingCloud::activeClouds;
FloatingCloud::SoundPlayer FloatingCloud::soundPlayer;
std::function<std::vector<FloatingCloudSettings>()> FloatingCloud::currencyClouds;

// Builds the pool once. Without a prefab the pool stays null, and SpawnCurrency then calls back at
// once instead of flying icons.
void FloatingCloud::Data::Init() {
    if (pool || !prefab) {
        return;
    }
    auto templatePool = std::make_shared<Pool>(prefab.Get(), "FloatingCloud_" + name);
    poolContainer = templatePool->ObjectsContainer();
    pool = std::move(templatePool);
}

// The object's own cases go first, so on a name clash they win over the currency clouds. Currency
// clouds are included when their source has been set before this call.
void FloatingCloud::Init() {
    for (const Data& data : floatingCloudCases) {
        RegisterCase(data);
    }
    if (currencyClouds) {
        for (const FloatingCloudSettings& settings : currencyClouds()) {
            RegisterCase(settings);
        }
    }
}

// The first registration of a name wins; a later one is logged and dropped. The check compares
// hashes, so two names with the same hash count as duplicates too.
void FloatingCloud::RegisterCase(const FloatingCloudSettings& settings) {
    const std::int32_t key = Engine::StringHash::Of(settings.Name());
    if (floatingCloudLink.contains(key)) {
        Engine::Debug::LogError("Cloud " + settings.Name() + " already registered!");
        return;
    }
    auto data = std::make_unique<Data>();
    data->name = settings.Name();
    data->appearAudioClip = settings.AppearAudioClip();
    data->collectAudioClip = settings.CollectAudioClip();
    data->cloudRadius = settings.CloudRadius();
    const std::string poolName = "FloatingCloud_" + settings.Name();
    // A prefab takes precedence. Without one the icons come from a pool built from the sprite and
    // size in the settings.
    if (settings.Prefab()) {
        auto templatePool = std::make_shared<Pool>(settings.Prefab(), poolName);
        data->poolContainer = templatePool->ObjectsContainer();
        data->pool = std::move(templatePool);
    } else {
        auto iconPool = std::make_shared<SpriteIconPool>(poolName, settings.Sprite(), settings.Size());
        data->poolContainer = iconPool->Container();
        data->pool = std::move(iconPool);
    }
    floatingCloudLink.emplace(key, std::move(data));
}

void FloatingCloud::RegisterCase(Data data) {
    const std::int32_t key = Engine::StringHash::Of(data.name);
    if (floatingCloudLink.contains(key)) {
        Engine::Debug::LogError("Cloud " + data.name + " already registered!");
        return;
    }
    auto registered = std::make_unique<Data>(std::move(data));
    // Drops any pool that came along with the copied case, because Init returns early when one is
    // set and the registered kind would then share it.
    registered->pool.reset();
    registered->Init();
    floatingCloudLink.emplace(key, std::move(registered));
}

void FloatingCloud::SpawnCurrency(const std::string& key, Engine::RectTransform* rectTransform,
                                  Engine::RectTransform* targetTransform, int elementsAmount,
                                  const std::string& text, std::function<void()> onCurrencyHittedTarget) {
    SpawnCurrency(Engine::StringHash::Of(key), rectTransform, targetTransform, elementsAmount, text,
                  std::move(onCurrencyHittedTarget));
}

// Starts one cloud, or reports the landing immediately when the kind, its pool or either rect is
// missing. Of these cases only an unknown key is logged.
void FloatingCloud::SpawnCurrency(std::int32_t key, Engine::RectTransform* rectTransform,
                                  Engine::RectTransform* targetTransform, int elementsAmount,
                                  const std::string&, std::function<void()> onCurrencyHittedTarget) {
    const auto found = floatingCloudLink.find(key);
    if (found == floatingCloudLink.end() || !found->second->pool || !rectTransform || !targetTransform) {
        if (found == floatingCloudLink.end()) {
            Engine::Debug::LogError(Engine::Format("Cloud with hash {0} isn't registered!", key));
        }
        // Nothing can fly, but whoever waits for the landing to credit a reward still hears of it.
        if (onCurrencyHittedTarget) {
            onCurrencyHittedTarget();
        }
        return;
    }
    auto animation = std::make_shared<Animation>(*found->second, rectTransform, targetTransform,
                                                 elementsAmount, std::move(onCurrencyHittedTarget));
    // Listed before Play, because Play can finish the cloud at once and remove it from the list.
    // Added afterwards, a finished cloud would stay listed.
    activeClouds.push_back(animation);
    animation->Play();
}

void FloatingCloud::Unload() {
    // The list is moved out first: clearing a cloud can run its reward callback, and a change to
    // activeClouds from there must not disturb this loop.
    const std::vector<std::shared_ptr<Animation>> clouds = std::move(activeClouds);
    activeClouds.clear();
    for (const std::shared_ptr<Animation>& cloud : clouds) {
        cloud->Clear();
    }
}

void FloatingCloud::Clear() {
    // Running clouds must end first, since they return their icons through the data and pool
    // containers released below.
    Unload();
    for (auto& [key, data] : floatingCloudLink) {
        if (data->pool) {
            PoolManager::DestroyPool(data->pool.get());
        }
    }
    floatingCloudLink.clear();
}

bool FloatingCloud::IsRegistered(const std::string& name) {
    return floatingCloudLink.contains(Engine::StringHash::Of(name));
}

void FloatingCloud::SetSoundPlayer(SoundPlayer player) {
    soundPlayer = std::move(player);
}

void FloatingCloud::SetCurrencyClouds(std::function<std::vector<FloatingCloudSettings>()> source) {
    currencyClouds = std::move(source);
}

// A custom player also receives null clips and has to cope with them; the audio service is called
// with real clips only.
void FloatingCloud::PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, float pitch) {
    if (soundPlayer) {
        soundPlayer(clip, 1.0f, pitch);
    } else if (clip) {
        AudioController::PlaySound(clip, 1.0f, pitch);
    }
}

void FloatingCloud::Remove(const Animation* animation) {
    std::erase_if(activeClouds,
                  [&](const std::shared_ptr<Animation>& cloud) { return cloud.get() == animation; });
}

// Creates a proxy beside the target with the same position, scale and rotation. Icons become its
// children, so flying to local zero brings them to where the target was at the start. A negative
// amount becomes 0.
FloatingCloud::Animation::Animation(const Data& data, Engine::RectTransform* source,
                                    Engine::RectTransform* target, int amount, std::function<void()> onHit)
    : floatingCloudData(data),
      rectTransform(source),
      targetTransform(target),
      elementsAmount(std::max(amount, 0)),
      onCurrencyHittedTarget(std::move(onHit)) {
    Engine::Transform* targetParent = target->transform()->parent();
    Engine::RectTransform* proxy = Engine::RectTransform::Create("Fake Target", targetParent);
    proxy->transform()->SetPosition(target->transform()->position());
    proxy->transform()->SetLocalScale(target->transform()->localScale());
    proxy->transform()->SetLocalRotation(target->transform()->localRotation());
    fakeTargetTransform = proxy;
}

// Kept apart from the constructor because Spread calls shared_from_this, which needs a shared_ptr
// to own the cloud already.
void FloatingCloud::Animation::Play() {
    if (floatingCloudData.appearAudioClip) {
        FloatingCloud::PlaySound(floatingCloudData.appearAudioClip, 1.0f);
    }
    currencyHittedTarget = false;
    defaultPitch = 0.9f;
    finishedElementsAmount = 0;
    if (elementsAmount == 0) {
        HitTarget();  // nothing to fly: the cloud is over at once
        Finish();
        return;
    }
    for (int i = 0; i < elementsAmount; ++i) {
        if (Engine::GameObject* icon = floatingCloudData.pool->GetPooledObject()) {
            Spread(icon);
        } else {
            ++finishedElementsAmount;  // a capped pool gave nothing: count it as landed
        }
    }
    // Reached when the pool supplied no icon at all. If it gave 3 of 5, the count starts at 2 and
    // the third landing brings it to 5, which finishes the cloud.
    if (finishedElementsAmount == elementsAmount) {
        HitTarget();
        Finish();
    }
}

// Puts an icon at the source, fades it in over 0.2 s and moves it to a random point within
// cloudRadius, then hands it to FlyIn. With a radius of 200 and a random pick of (0.5, 0) the icon
// drifts 100 units along x.
void FloatingCloud::Animation::Spread(Engine::GameObject* icon) {
    Engine::Transform* iconTransform = icon->transform();
    iconTransform->SetParent(fakeTargetTransform->transform());
    iconTransform->SetPositionAndRotation(rectTransform->transform()->position(), Engine::kIdentityRotation);
    // A reused icon still has the scale that its last flight shrank it to, so it is set back to
    // full size.
    iconTransform->SetLocalScale(Engine::Vector3(1.0f));
    elementsList.emplace_back(icon);

    Engine::Ref<Engine::Image> image = icon->GetComponentInChildren<Engine::Image>();
    if (image) {
        image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        tweenCaseCollection += Tween::DoFloat(
            0.0f, 1.0f, 0.2f,
            [image](float alpha) {
                if (image) {
                    image->SetAlpha(alpha);
                }
            },
            0.0f, true);
    }
    Engine::Ref<Engine::RectTransform> rect = icon->GetComponent<Engine::RectTransform>();
    // Read after the icon has been placed at the source, so the spread starts from there in the
    // proxy's coordinates.
    const Engine::Vector2 start = rect ? rect->anchoredPosition() : Engine::Vector2(0.0f);
    const Engine::Vector2 end = start + Engine::Random::insideUnitCircle() * floatingCloudData.cloudRadius;
    // The callback shares ownership of the cloud, which keeps it alive until the icon moves on.
    const auto self = shared_from_this();
    Engine::Ref<Engine::GameObject> iconRef = icon;
    tweenCaseCollection += Tween::DoFloat(
                               0.0f, 1.0f, Engine::Random::Range(0.6f, 0.8f),
                               [rect, start, end](float t) {
                                   if (rect) {
                                       rect->SetAnchoredPosition(start + (end - start) * t);
                                   }
                               },
                               0.0f, true)
                               .SetEasing(Ease::Type::CubicOut)
                               .OnComplete([self, iconRef] {
                                   if (iconRef) {
                                       self->FlyIn(iconRef.Get());
                                   }
                               });
}

// Waits 0.1 s, then shrinks the icon to 0.3 while moving it to the proxy's origin in 0.5 s. With
// the 0.6 to 0.8 s spread, an icon lands about 1.2 to 1.4 s after it appeared.
void FloatingCloud::Animation::FlyIn(Engine::GameObject* icon) {
    const auto self = shared_from_this();
    Engine::Ref<Engine::GameObject> iconRef = icon;
    tweenCaseCollection += Tween::DelayedCall(
        0.1f,
        [self, iconRef] {
            if (!iconRef) {
                return;
            }
            Engine::Transform* iconTransform = iconRef->transform();
            // Tweens started in this later stage join the same collection, so Clear can stop them
            // as well.
            self->tweenCaseCollection += TransformTweenCases::DOScale(iconTransform, 0.3f, 0.5f, 0.0f, true)
                                             .SetEasing(Ease::Type::ExpoIn);
            self->tweenCaseCollection +=
                TransformTweenCases::DOLocalMove(iconTransform, Engine::Vector3(0.0f), 0.5f, 0.0f, true)
                    .SetEasing(Ease::Type::SineIn)
                    .OnComplete([self, iconRef] {
                        if (iconRef) {
                            self->Land(iconRef.Get());
                        }
                    });
        },
        true);
}

// The flag is set before the callback runs, so the reward is reported once even if the callback
// leads back here.
void FloatingCloud::Animation::HitTarget() {
    if (currencyHittedTarget) {
        return;
    }
    currencyHittedTarget = true;
    if (onCurrencyHittedTarget) {
        onCurrencyHittedTarget();
    }
}

// Reports the first landing, plays the collect sound, bounces the target and gives the icon back
// to the pool's container.
void FloatingCloud::Animation::Land(Engine::GameObject* icon) {
    HitTarget();
    FloatingCloud::PlaySound(floatingCloudData.collectAudioClip, defaultPitch);
    // Raises the pitch for the next icon: the first plays at 0.9, the second at 0.91, the third at
    // 0.92.
    defaultPitch += 0.01f;
    // The target may be gone by now. The bounce is then skipped, but the icon still counts as
    // landed.
    if (Engine::RectTransform* target = targetTransform.Get()) {
        Engine::Ref<Engine::Transform> bounced = target->transform();
        tweenCaseCollection +=
            TransformTweenCases::DOScale(target, 1.2f, 0.15f, 0.0f, true).OnComplete([bounced] {
                if (bounced) {
                    TransformTweenCases::DOScale(bounced.Get(), 1.0f, 0.1f, 0.0f, true);
                }
            });
    }
    // Moves the icon out from under the proxy before Finish destroys that proxy.
    icon->transform()->SetParent(floatingCloudData.poolContainer.Get());
    icon->SetActive(false);
    if (++finishedElementsAmount >= elementsAmount) {
        Finish();
    }
}

// Ends a cloud whose icons are all accounted for. Remove comes last because it drops the list's
// ownership of this object, and no member is touched after it.
void FloatingCloud::Animation::Finish() {
    if (Engine::RectTransform* proxy = fakeTargetTransform.Get()) {
        Engine::Destroy(proxy->gameObject());
    }
    ReleaseTweens();
    FloatingCloud::Remove(this);
}

// The cases' callbacks hold the cloud; dropping the handles lets both go once the cases have ended.
void FloatingCloud::Animation::ReleaseTweens() {
    tweenCaseCollection = TweenCaseCollection();
}

// Called by Unload, which has already emptied activeClouds, so the cloud doesn't remove itself
// from the list here.
void FloatingCloud::Animation::Clear() {
    // Tweens stop before the icons go back, so none keeps moving an icon that has been returned to
    // the container.
    tweenCaseCollection.Kill();
    for (const Engine::Ref<Engine::GameObject>& icon : elementsList) {
        if (icon && icon->activeSelf()) {
            icon->transform()->SetParent(floatingCloudData.poolContainer.Get());
            icon->SetActive(false);
        }
    }
    HitTarget();  // cut short before its first landing: the reward still arrives once
    if (Engine::RectTransform* proxy = fakeTargetTransform.Get()) {
        Engine::Destroy(proxy->gameObject());
    }
    ReleaseTweens();
}

}  // namespace Lumaris
