#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

class GameObject;
class Transform;

// A part of a GameObject, owned by it.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Called once when the component is created on an object that is active in the hierarchy, or when
    // that object first becomes active.
    virtual void Awake() {}
    // What this component needs and lacks once a template or scene has given it its values (a component
    // on its object, a reference), as a sentence; empty when it has everything. Loading fails on it.
    virtual std::string MissingReference() const { return {}; }
    // Components of a negative order wake before the others of their template or scene (lowest first),
    // for set-up that the others use when they wake.
    virtual int ExecutionOrder() const { return 0; }
    virtual void OnDestroy() {}
    // Activity of this component: objects active in hierarchy and (for behaviours) enabled.
    virtual bool IsActiveAndEnabled() const;

    // Bookkeeping of the scene core.
    bool HasAwoken() const { return awoken_; }
    void RunAwakeOnce();

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
};

}  // namespace Engine
