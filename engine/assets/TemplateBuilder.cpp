/*
 * Turns template nodes into objects in two phases. AddRoot creates the tree and queues a
 * PendingRead for each set of component values; ReadValues then fills them in, once all objects
 * exist, so that a reference may point anywhere in its tree. Each nested template gets a scope,
 * which supplies the source name for errors and the object its paths start from. Roots stay
 * inactive until Activate, which is left out when a build only serves as a check. Nodes and their
 * values are kept by pointer and must outlive these steps.
 */
#include "engine/assets/TemplateBuilder.h"

#include <algorithm>
#include <deque>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

constexpr std::size_t kOwnScope = 0;

// Avoids a double slash at the top: "/" and "model" give "/model", while "/children/0" gives
// "/children/0/model".
std::string MemberPath(const std::string& nodePath, const char* member) {
    return (nodePath == "/" ? std::string() : nodePath) + "/" + member;
}

// Compares the exact dynamic type, so a component of a derived class is passed over.
Component* FirstComponentOfType(const GameObject& object, std::type_index type) {
    for (const auto& component : object.components()) {
        if (std::type_index(typeid(*component)) == type) {
            return component.get();
        }
    }
    return nullptr;
}

TemplateBuilder::ModelBuilder& InstalledModelBuilder() {
    // Created on first call, so it can be installed from start-up code in whatever order that
    // runs. It stays empty until SetModelBuilder is called.
    static TemplateBuilder::ModelBuilder builder;
    return builder;
}

}  // namespace

void TemplateBuilder::SetModelBuilder(ModelBuilder builder) {
    InstalledModelBuilder() = std::move(builder);
}

TemplateBuilder::TemplateBuilder(std::string source, AssetDatabase& database,
                                 std::vector<PendingRecordCheck>* checks, const ObjectTemplate* building)
    : source_(std::move(source)), database_(database), checks_(checks) {
    // Scope 0 has no root object, which tells ReadValues to resolve its paths against all of
    // roots_.
    scopes_.push_back(Scope{source_, nullptr});
    if (building) {
        // Seeds the chain of open templates, so that a nested use of the template being built
        // counts as a cycle at once.
        including_.push_back(Including{building->id(), building->source()});
    }
}

GameObject* TemplateBuilder::AddRoot(const TemplateObject& node, Scene& scene, const std::string& name) {
    GameObject* root = scene.CreateGameObject(name);
    // Comes before any component is added, so that nothing wakes with its values unread. The node
    // is remembered because its own active flag is applied only in Activate.
    root->SetActive(false);
    roots_.push_back(root);
    rootNodes_.push_back(&node);
    AddNode(node, *root, kOwnScope);
    return root;
}

void TemplateBuilder::AddNode(const TemplateObject& node, GameObject& object, std::size_t scope) {
    if (node.IsInstance()) {
        AddInstance(node, object, scope);
    } else {
        AddSubtree(node, object, scope);
    }
}

void TemplateBuilder::AddSubtree(const TemplateObject& node, GameObject& object, std::size_t scope) {
    object.SetTag(node.tag);
    object.SetLayer(node.layer);
    Transform& transform = *object.transform();
    transform.SetLocalPosition(node.transform.position);
    transform.SetLocalEulerAngles(node.transform.rotation);
    transform.SetLocalScale(node.transform.scale);
    AddComponents(node.components, object, scope);
    if (!node.model.empty()) {
        AddModel(node, object, scope);
    }
    AddChildren(node.children, object, scope);
}

void TemplateBuilder::AddComponents(const std::vector<TemplateComponent>& components, GameObject& object,
                                    std::size_t scope) {
    for (const TemplateComponent& component : components) {
        // The object owns the component; the queue only points to it. Values are later read in
        // queue order, which is what lets overrides queued afterwards win.
        reads_.push_back(PendingRead{component.type, object.AddComponent(component.type->create()),
                                     &component.values, component.path, scope, false});
    }
}

void TemplateBuilder::AddChildren(const std::vector<TemplateObject>& children, GameObject& object,
                                  std::size_t scope) {
    for (const TemplateObject& childNode : children) {
        GameObject* child = object.scene()->CreateGameObject(childNode.name);
        // The child's own flag can be set right away, since the inactive root above keeps the
        // whole tree asleep. Parenting comes before AddNode, so components are added only once the
        // child hangs below that root.
        child->SetActive(childNode.active);
        child->transform()->SetParent(object.transform(), false);
        AddNode(childNode, *child, scope);
    }
}

std::string TemplateBuilder::Described() const {
    // Names the innermost template being expanded, so that an error shows which one it came from;
    // empty outside any template.
    return including_.empty() ? std::string() : "template \"" + including_.back().id + "\": ";
}

// After the object's own components, so that the model module can hand its animator the model's clips.
void TemplateBuilder::AddModel(const TemplateObject& node, GameObject& object, std::size_t scope) {
    const std::string& source = scopes_[scope].source;
    const ModelBuilder& build = InstalledModelBuilder();
    if (!build) {
        throw JsonError(source, MemberPath(node.path, "model"), "models cannot be placed: no model module");
    }
    try {
        // Whatever standard exception the model module throws is reported as a JsonError at the
        // node's "model" member.
        build(node.model, object);
    } catch (const std::exception& error) {
        throw JsonError(source, MemberPath(node.path, "model"),
                        Described() + "model \"" + node.model + "\" cannot be placed: " + error.what());
    }
    for (const auto& [nodePath, entry] : node.nodes) {
        // The nodes exist only after the model is placed, so this lookup has to follow it. An
        // empty path means the object that carries the model.
        Transform* found = nodePath.empty() ? object.transform() : object.transform()->Find(nodePath);
        if (!found) {
            throw JsonError(
                source, entry.path,
                Described() + "model \"" + node.model + "\" has no node at path \"" + nodePath + "\"");
        }
        AddToModelNode(entry, *found->gameObject(), scope);
    }
}

void TemplateBuilder::AddToModelNode(const TemplateModelNode& entry, GameObject& object, std::size_t scope) {
    for (const TemplateComponent& component : entry.components) {
        // A component the node already has, such as one the model module made, receives the values
        // instead of gaining a twin.
        if (Component* made = FirstComponentOfType(object, component.type->type)) {
            reads_.push_back(
                PendingRead{component.type, made, &component.values, component.path, scope, true});
        } else {
            reads_.push_back(PendingRead{component.type, object.AddComponent(component.type->create()),
                                         &component.values, component.path, scope, false});
        }
    }
    AddChildren(entry.children, object, scope);
}

void TemplateBuilder::AddInstance(const TemplateObject& node, GameObject& object, std::size_t scope) {
    const ObjectTemplate& nested = IncludedTemplate(node, scope);
    if (!node.instance.named) {
        object.SetName(nested.name());
    }
    // The chain entry is open only while the nested tree is built, so two siblings may use the
    // same template. The scope stays, because queued reads refer to it by index until ReadValues.
    including_.push_back(Including{node.instance.templateId, nested.source()});
    scopes_.push_back(Scope{nested.source(), &object});
    AddSubtree(nested.root(), object, scopes_.size() - 1);
    including_.pop_back();

    // AddSubtree has just applied the nested root's own pose; the pose written at the instance
    // replaces it.
    Transform& transform = *object.transform();
    transform.SetLocalPosition(node.transform.position);
    transform.SetLocalEulerAngles(node.transform.rotation);
    transform.SetLocalScale(node.transform.scale);
    AddOverrides(node, object, nested, scope);
}

const ObjectTemplate& TemplateBuilder::IncludedTemplate(const TemplateObject& node, std::size_t scope) const {
    const std::string& id = node.instance.templateId;
    const std::string& source = scopes_[scope].source;
    const std::string path = MemberPath(node.path, "template");
    const ObjectTemplate* nested = database_.Find<ObjectTemplate>(id);
    if (!nested) {
        throw JsonError(source, path,
                        database_.Contains(id) ? "record \"" + id + "\" is not an ObjectTemplate"
                                               : "no template with id \"" + id + "\"");
    }
    // Follows the chain of templates still being expanded. With "x", "a" and "b" open, a node
    // asking for "a" is reported as "a" -> "b" -> "a"; "x" is left out since it only leads to the
    // cycle.
    for (std::size_t index = 0; index < including_.size(); ++index) {
        if (including_[index].id != id) {
            continue;
        }
        std::string chain;
        for (std::size_t outer = index; outer < including_.size(); ++outer) {
            chain += "\"" + including_[outer].id + "\" (" + including_[outer].source + ") -> ";
        }
        throw JsonError(source, path, "template cycle: " + chain + "\"" + id + "\"");
    }
    return *nested;
}

void TemplateBuilder::AddOverrides(const TemplateObject& node, GameObject& instanceRoot,
                                   const ObjectTemplate& nested, std::size_t scope) {
    const std::string described = "template \"" + node.instance.templateId + "\" (" + nested.source() + ")";
    // This reader walks the two outer levels, object path and component type, for their error
    // paths. The values themselves wait for ReadValues.
    JsonReadContext context(scopes_[scope].source, JsonReadContext::Mode::Strict);
    const JsonReader overrides(node.instance.overrides, context, MemberPath(node.path, "overrides"));
    for (const auto& [objectPath, components] : node.instance.overrides.items()) {
        const JsonReader objectReader = overrides.Member(objectPath, components);
        Transform* found =
            objectPath.empty() ? instanceRoot.transform() : instanceRoot.transform()->Find(objectPath);
        if (!found) {
            objectReader.Fail(described + " has no object at path \"" + objectPath + "\"");
        }
        objectReader.ExpectObject();
        for (const auto& [typeName, values] : components.items()) {
            const JsonReader valuesReader = objectReader.Member(typeName, values);
            const ComponentRegistry::Type* type = ComponentRegistry::Find(typeName);
            if (!type) {
                valuesReader.Fail("unknown component type \"" + typeName +
                                  "\" (known: " + ComponentRegistry::KnownNames() + ")");
            }
            Component* component = FirstComponentOfType(*found->gameObject(), type->type);
            if (!component) {
                valuesReader.Fail("object \"" + objectPath + "\" of " + described + " has no " + typeName +
                                  " component");
            }
            valuesReader.ExpectObject();
            // Component reading skips a "type" member without complaint, because template entries
            // carry one. Here the type is the key, so the member has to be rejected by hand.
            if (const JsonValue* typeMember = valuesReader.Find("type")) {
                valuesReader.Member("type", *typeMember).Fail("unknown field");
            }
            // Uses the scope of the including file, not the nested one, so object paths in an
            // override start from the tree that wrote it.
            reads_.push_back(PendingRead{type, component, &values, valuesReader.Path(), scope, true});
        }
    }
}

void TemplateBuilder::ReadValues(TemplateBuildContext::Paths paths) {
    // Holds one context per scope in the same order, so that a read's scope number is also its
    // context's index.
    std::deque<TemplateBuildContext> contexts;
    for (const Scope& scope : scopes_) {
        if (scope.root) {
            contexts.emplace_back(scope.source, database_, checks_, std::vector<GameObject*>{scope.root},
                                  TemplateBuildContext::Paths::BelowRoot);
        } else {
            contexts.emplace_back(scope.source, database_, checks_, roots_, paths);
        }
    }
    for (const PendingRead& read : reads_) {
        read.type->read(JsonReader(*read.values, contexts[read.scope], read.path), *read.component);
    }
    // Once every value is in, so that a reference may point to a component read later.
    for (const PendingRead& read : reads_) {
        // The component's own entry covers this check, and by now it sees the values with
        // overrides applied.
        if (read.isOverride) {
            continue;
        }
        if (const std::string missing = read.component->MissingReference(); !missing.empty()) {
            JsonReader(*read.values, contexts[read.scope], read.path).Fail(missing);
        }
    }
}

void TemplateBuilder::Activate() {
    // Has to precede the loop, which switches roots on one after another: an early component in
    // the last root would otherwise wait for the whole first root.
    WakeEarlyComponents();
    for (std::size_t index = 0; index < roots_.size(); ++index) {
        roots_[index]->SetActive(rootNodes_[index]->active);
    }
}

// Answers for the state after Activate while the roots are still held inactive. Objects below a
// root are judged by their own flag; at the root, the flag in its node counts instead, together
// with the parent it may have been given. An active object under an inactive child is therefore
// false.
bool TemplateBuilder::WillBeActive(const GameObject& object) const {
    for (const Transform* node = object.transform(); node; node = node->parent()) {
        for (std::size_t index = 0; index < roots_.size(); ++index) {
            if (roots_[index] == node->gameObject()) {
                const Transform* above = node->parent();
                return rootNodes_[index]->active && (!above || above->gameObject()->activeInHierarchy());
            }
        }
        if (!node->gameObject()->activeSelf()) {
            return false;
        }
    }
    return false;
}

void TemplateBuilder::WakeEarlyComponents() {
    std::vector<Component*> early;
    for (const PendingRead& read : reads_) {
        Component* component = read.component;
        // Override entries point to a component that is queued already, so taking them too would
        // list it twice.
        if (!read.isOverride && component->ExecutionOrder() < 0 && WillBeActive(*component->gameObject())) {
            early.push_back(component);
        }
    }
    // Lowest order first, with ties kept in queue order: -5, -20, -5 becomes -20 and then the two
    // -5 in their old sequence.
    std::stable_sort(early.begin(), early.end(), [](const Component* a, const Component* b) {
        return a->ExecutionOrder() < b->ExecutionOrder();
    });
    for (Component* component : early) {
        component->RunAwakeOnce();
    }
}

void TemplateBuilder::DestroyAll() {
    for (GameObject* root : roots_) {
        DestroyImmediate(root);
    }
    // The queue and the nested scopes point into the destroyed objects, so they go too. Scope 0,
    // added by the constructor, points to none and stays.
    roots_.clear();
    rootNodes_.clear();
    reads_.clear();
    scopes_.resize(1);
}

}  // namespace Engine
