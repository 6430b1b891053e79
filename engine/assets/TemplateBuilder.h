#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/TemplateBuildContext.h"
#include "engine/assets/TemplateObject.h"

namespace Engine {

class Component;
class ObjectTemplate;
class Scene;
class Transform;

// Builds object trees from template data in three steps, so that Awake sees resolved references:
// create every object (roots held inactive) with its components, read the component values (object
// paths resolve against the finished tree), then give the roots their own active flag, which runs Awake.
// A node that instances another template is built from that template's tree: values written in the
// nested template resolve within its instance, then the node's overrides (written in the including
// file, so their object paths start at that file's root) are read over them.
class TemplateBuilder {
public:
    // Builds the named model's node tree under `root` (the model module installs it; assets cannot see
    // models). Throws std::exception with the reason when the model cannot be used.
    using ModelBuilder = std::function<void(const std::string& model, GameObject& root)>;
    static void SetModelBuilder(ModelBuilder builder);

    // `building` is the template whose tree this is (null for a scene), so that it cannot include itself.
    TemplateBuilder(std::string source, AssetDatabase& database, std::vector<PendingRecordCheck>* checks,
                    const ObjectTemplate* building = nullptr);
    TemplateBuilder(const TemplateBuilder&) = delete;
    TemplateBuilder& operator=(const TemplateBuilder&) = delete;

    // Creates a root (inactive until Activate) and its subtree. Throws JsonError for a bad nested template.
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
    // The file a value was written in and the objects its paths start from (none: the builder's roots).
    struct Scope {
        std::string source;
        GameObject* root = nullptr;
    };
    struct PendingRead {
        const ComponentRegistry::Type* type;
        Component* component;
        const JsonValue* values;
        std::string path;
        std::size_t scope;
        bool isOverride;  // else the component's own values, read first
    };
    // A template being expanded, outermost first, for the cycle check.
    struct Including {
        std::string id;
        std::string source;
    };

    void AddNode(const TemplateObject& node, GameObject& object, std::size_t scope);
    void AddSubtree(const TemplateObject& node, GameObject& object, std::size_t scope);
    void AddInstance(const TemplateObject& node, GameObject& object, std::size_t scope);
    void AddComponents(const std::vector<TemplateComponent>& components, GameObject& object,
                       std::size_t scope);
    void AddChildren(const std::vector<TemplateObject>& children, GameObject& object, std::size_t scope);
    void AddModel(const TemplateObject& node, GameObject& object, std::size_t scope);
    void AddToModelNode(const TemplateModelNode& entry, GameObject& object, std::size_t scope);
    // The template being built, for errors ("" in a scene).
    std::string Described() const;
    const ObjectTemplate& IncludedTemplate(const TemplateObject& node, std::size_t scope) const;
    void AddOverrides(const TemplateObject& node, GameObject& instanceRoot, const ObjectTemplate& nested,
                      std::size_t scope);
    // Whether the object is active in the hierarchy once the roots get their template's flags.
    bool WillBeActive(const GameObject& object) const;
    void WakeEarlyComponents();

    std::string source_;
    AssetDatabase& database_;
    std::vector<PendingRecordCheck>* checks_;
    std::vector<Scope> scopes_;
    std::vector<Including> including_;
    std::vector<GameObject*> roots_;
    std::vector<const TemplateObject*> rootNodes_;
    std::vector<PendingRead> reads_;
};

}  // namespace Engine
