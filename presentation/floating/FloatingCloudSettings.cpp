/*
 * Stores what one currency cloud needs: a template or a sprite with a size for the icons, two
 * sounds and a radius. A constructor fixes the icon source, and the chainable setters then replace
 * the sounds or the radius.
 */
#include "presentation/floating/FloatingCloudSettings.h"

namespace Lumaris {

FloatingCloudSettings::FloatingCloudSettings(std::string cloudName, const Engine::ObjectTemplate* iconPrefab)
    : name(std::move(cloudName)), prefab(iconPrefab) {}

// The icon arguments decide the source: this form leaves the prefab null, while the template form
// leaves the sprite null and the size at 100 by 100.
FloatingCloudSettings::FloatingCloudSettings(std::string cloudName,
                                             std::shared_ptr<Engine::Sprite> iconSprite,
                                             Engine::Vector2 iconSize)
    : name(std::move(cloudName)), sprite(std::move(iconSprite)), size(iconSize) {}

FloatingCloudSettings& FloatingCloudSettings::SetAudio(std::shared_ptr<Engine::AudioClip> appear,
                                                       std::shared_ptr<Engine::AudioClip> collect) {
    appearAudioClip = std::move(appear);
    collectAudioClip = std::move(collect);
    return *this;
}

FloatingCloudSettings& FloatingCloudSettings::SetRadius(float radius) {
    cloudRadius = radius;
    return *this;
}

}  // namespace Lumaris
