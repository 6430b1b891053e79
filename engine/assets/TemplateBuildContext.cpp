/*
 * Resolves an object path against the roots of the tree being built, by one of two rules chosen at
 * construction.
 */
#include "engine/assets/TemplateBuildContext.h"

#include "engine/scene/GameObject.h"

namespace Engine {

GameObject* TemplateBuildContext::FindObject(const std::string& path) const {
    if (paths_ == Paths::BelowRoot) {
        if (roots_.empty()) {
            return nullptr;
        }
        if (path.empty()) {
            return roots_.front();
        }
        Transform* found = roots_.front()->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    // "Canvas/Panel/Play" picks the root "Canvas" and looks up "Panel/Play" below it; "Canvas"
    // alone gives the root. The first root of that name decides the result.
    const std::size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->name() != rootName) {
            continue;
        }
        if (slash == std::string::npos) {
            return root;
        }
        Transform* found = root->transform()->Find(path.substr(slash + 1));
        return found ? found->gameObject() : nullptr;
    }
    return nullptr;
}

}  // namespace Engine
