#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/pool/PoolMessages.h"
#include "engine/platform/Debug.h"
#include "engine/reflect/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/util/Format.h"

namespace Lumaris {

// The instances of one pool list, in creation order: scene objects, or one component of each. Entries
// are handles, so an instance destroyed from outside is noticed: it is reported and dropped, and never
// handed out or counted toward a cap again.
template <typename T>
requires std::is_base_of_v<Engine::GameObject, T> || std::is_base_of_v<Engine::Component, T>
class PooledObjects {
public:
    // The first instance whose own active flag is off (whatever its parents' state), activated.
    T* TakeFree(std::string_view poolName) {
        std::size_t index = 0;
        while (index < entries_.size()) {
            T* item = entries_[index].Get();
            if (IsGone(item)) {
                Drop(index, poolName);
                continue;
            }
            Engine::GameObject* object = ObjectOf(item);
            if (!object->activeSelf()) {
                object->SetActive(true);
                return item;
            }
            ++index;
        }
        return nullptr;
    }

    void Add(T* item) {
        entries_.emplace_back(item);
        ++created_;
    }

    void DropDestroyed(std::string_view poolName) {
        std::size_t index = 0;
        while (index < entries_.size()) {
            if (IsGone(entries_[index].Get())) {
                Drop(index, poolName);
            } else {
                ++index;
            }
        }
    }

    // Deactivates every instance, first moving it under `container` (keeping its world pose) when asked.
    void DeactivateAll(std::string_view poolName, bool reparent, Engine::Transform* container) {
        DropDestroyed(poolName);
        // By index: disable callbacks may take objects from this pool and grow it.
        for (std::size_t index = 0; index < entries_.size(); ++index) {
            T* item = entries_[index].Get();
            if (IsGone(item)) {
                continue;
            }
            Engine::GameObject* object = ObjectOf(item);
            if (reparent) {
                object->transform()->SetParent(container, true);
            }
            object->SetActive(false);
        }
    }

    void DestroyAll() {
        for (const Engine::Ref<T>& entry : entries_) {
            if (T* item = entry.Get()) {
                Engine::Destroy(ObjectOf(item));
            }
        }
        entries_.clear();
        created_ = 0;
    }

    int Count() const { return static_cast<int>(entries_.size()); }
    // Index for the next instance's name: instances made since the last DestroyAll, so names stay
    // unique after destroyed ones were dropped.
    int NextIndex() const { return created_; }
    const std::vector<Engine::Ref<T>>& Entries() const { return entries_; }

    static Engine::GameObject* ObjectOf(T* item) {
        if constexpr (std::is_base_of_v<Engine::GameObject, T>) {
            return item;
        } else {
            return item->gameObject();
        }
    }

    // What the list keeps of a new instance.
    static T* ItemOf(Engine::GameObject* object) {
        if constexpr (std::is_base_of_v<Engine::GameObject, T>) {
            return object;
        } else {
            return object->GetComponent<T>();
        }
    }

    // The class name of T without its namespaces, for messages.
    static std::string ItemTypeName() {
        const std::string qualified = Engine::TypeName(typeid(T));
        const std::size_t separator = qualified.rfind("::");
        return separator == std::string::npos ? qualified : qualified.substr(separator + 2);
    }

private:
    // Destroyed, or about to be freed at the end of this frame.
    static bool IsGone(T* item) { return !item || item->IsDestroying() || ObjectOf(item)->IsDestroying(); }

    void Drop(std::size_t index, std::string_view poolName) {
        Engine::Debug::LogError(Engine::Format(PoolMessages::kDestroyedExternally, poolName));
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    }

    std::vector<Engine::Ref<T>> entries_;
    int created_ = 0;
};

}  // namespace Lumaris
