#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TemplateBuildContext.h"
#include "engine/assets/TemplateObject.h"

namespace Engine {

class Scene;
class Transform;

// Builds object trees from template data in three steps, so that Awake sees resolved references:
// create every object (roots held inactive) with its components, read the component values (object
// paths resolve against the finished tree), then give the roots their own active flag, which runs Awake.
class TemplateBuilder {
public:
    TemplateBuilder(std::string source, AssetDatabase& database, std::vector<PendingRecordCheck>* checks);
    TemplateBuilder(const TemplateBuilder&) = delete;
    TemplateBuilder& operator=(const TemplateBuilder&) = delete;

    // Creates a root (inactive until Activate) and its subtree.
    GameObject* AddRoot(const TemplateObject& node, Scene& scene, const std::string& name);
    // Reads every component's values, then checks that each has what it needs; a JsonError names the
    // source and the value's JSON path.
    void ReadValues(TemplateBuildContext::Paths paths);
    // Sets each root's active flag from its template (Awake and OnEnable run for active ones); components
    // of a negative execution order wake first.
    void Activate();
    // Destroys everything built so far (after a failed read).
    void DestroyAll();

    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    void AddSubtree(const TemplateObject& node, GameObject& object);
    // Whether the object is active in the hierarchy once the roots get their template's flags.
    bool WillBeActive(const GameObject& object) const;
    void WakeEarlyComponents();

    std::string source_;
    AssetDatabase& database_;
    std::vector<PendingRecordCheck>* checks_;
    std::vector<GameObject*> roots_;
    std::vector<const TemplateObject*> rootNodes_;
    std::vector<std::pair<Component*, const TemplateComponent*>> components_;
};

}  // namespace Engine
