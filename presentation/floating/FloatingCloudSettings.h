/*
 * Holds the description of one cloud as plain data that other code reads through const getters.
 * The name and icon source come from the constructor and have no setter, while radius and sounds
 * start at defaults and can be changed by chained calls.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Types.h"
#include "engine/render/Sprite.h"

namespace Lumaris {

// One kind of currency cloud, described in code: its icons come from a template or are plain images of
// a sprite.
class FloatingCloudSettings {
public:
    // Used until SetRadius replaces it.
    static constexpr float DEFAULT_RADIUS = 200.0f;

    FloatingCloudSettings(std::string name, const Engine::ObjectTemplate* prefab);
    FloatingCloudSettings(std::string name, std::shared_ptr<Engine::Sprite> sprite, Engine::Vector2 size);

    const std::string& Name() const { return name; }
    float CloudRadius() const { return cloudRadius; }
    const Engine::ObjectTemplate* Prefab() const { return prefab; }
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return sprite; }
    const Engine::Vector2& Size() const { return size; }
    // Null until SetAudio is called, so a reader has to allow for a cloud without sounds.
    const std::shared_ptr<Engine::AudioClip>& AppearAudioClip() const { return appearAudioClip; }
    const std::shared_ptr<Engine::AudioClip>& CollectAudioClip() const { return collectAudioClip; }

    // Replaces both clips together; passing null for one clears it.
    FloatingCloudSettings& SetAudio(std::shared_ptr<Engine::AudioClip> appear,
                                    std::shared_ptr<Engine::AudioClip> collect);
    FloatingCloudSettings& SetRadius(float radius);

private:
    std::string name;
    float cloudRadius = DEFAULT_RADIUS;
    // Not owned: the template must outlive these settings, unlike the sprite and clips, which are
    // kept alive by shared pointers.
    const Engine::ObjectTemplate* prefab = nullptr;
    std::shared_ptr<Engine::Sprite> sprite;
    Engine::Vector2 size{100.0f, 100.0f};
    std::shared_ptr<Engine::AudioClip> appearAudioClip;
    std::shared_ptr<Engine::AudioClip> collectAudioClip;
};

}  // namespace Lumaris
