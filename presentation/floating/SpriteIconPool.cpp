/*
 * Builds icon objects in code and hands them out again once they have been switched off. An icon's
 * own active flag is the whole bookkeeping: active means taken, inactive means free. Init makes
 * the container and registers the pool, and the calls that need icons run it again, so a pool
 * whose name was refused at first can still start later. References to icons destroyed elsewhere
 * are dropped before an icon is picked.
 */
#include "presentation/floating/SpriteIconPool.h"

#include "core/pool/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Lumaris {

SpriteIconPool::SpriteIconPool(std::string poolName, std::shared_ptr<Engine::Sprite> sprite,
                               Engine::Vector2 size)
    : name(std::move(poolName)), iconSprite(std::move(sprite)), iconSize(size) {
    Init();
}

SpriteIconPool::~SpriteIconPool() {
    // PoolManager was given a raw pointer to this pool, so it must let go before the memory does.
    PoolManager::Unregister(this);
}

void SpriteIconPool::Init() {
    // A refused name leaves inited false, so the next request tries again.
    if (inited || !PoolManager::CanRegister(name)) {
        return;
    }
    Engine::GameObject* holder = Engine::GameObject::Create(name);
    Engine::DontDestroyOnLoad(holder);
    holder->SetActive(false);
    container = holder->transform();
    PoolManager::AddPool(this);
    inited = true;
}

Engine::GameObject* SpriteIconPool::AddIcon(bool active) {
    Engine::RectTransform* rect = Engine::RectTransform::Create(
        PoolManager::FormatName(name, static_cast<int>(icons.size())), container.Get());
    rect->SetSizeDelta(iconSize);
    rect->gameObject()->AddComponent<Engine::Image>()->SetSprite(iconSprite);
    rect->gameObject()->SetActive(active);
    icons.emplace_back(rect->gameObject());
    return rect->gameObject();
}

Engine::GameObject* SpriteIconPool::GetPooledObject() {
    // Null comes back while the pool can't register, so callers must check the result.
    Init();
    if (!inited) {
        return nullptr;
    }
    // Must come before the search, which dereferences each reference.
    std::erase_if(icons, [](const Engine::Ref<Engine::GameObject>& icon) { return !icon; });
    for (const Engine::Ref<Engine::GameObject>& icon : icons) {
        if (!icon->activeSelf()) {
            icon->SetActive(true);
            return icon.Get();
        }
    }
    return AddIcon(true);
}

void SpriteIconPool::CreatePoolObjects(int count) {
    Init();
    // Tops up to a total, counting icons in use: with 3 icons and a count of 5, two are added.
    for (int i = static_cast<int>(icons.size()); inited && i < count; ++i) {
        AddIcon(false);
    }
}

void SpriteIconPool::ReturnToPoolEverything(bool resetParent) {
    for (const Engine::Ref<Engine::GameObject>& icon : icons) {
        if (!icon) {
            continue;
        }
        // Without the reset, icons are switched off where they are and stay under their present
        // parent.
        if (resetParent) {
            icon->transform()->SetParent(container.Get(), false);
        }
        icon->SetActive(false);
    }
}

void SpriteIconPool::Clear() {
    // Icons may have been moved under other parents, so they are destroyed one by one and not just
    // through the container.
    for (const Engine::Ref<Engine::GameObject>& icon : icons) {
        if (icon) {
            Engine::Destroy(icon.Get());
        }
    }
    icons.clear();
    if (container) {
        Engine::Destroy(container->gameObject());
    }
}

}  // namespace Lumaris
