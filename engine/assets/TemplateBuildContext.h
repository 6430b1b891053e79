#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetReadContext.h"

namespace Engine {

class GameObject;

// Reading the component values of a template or scene whose objects already exist, so object references
// (paths such as "Graphics/Gun") resolve on the spot. In a template a path starts below the template's
// root ("" is the root itself); in a scene its first name is a root object's.
class TemplateBuildContext : public AssetReadContext {
public:
    enum class Paths { BelowRoot, FromSceneRoots };

    TemplateBuildContext(std::string source, AssetDatabase& database, std::vector<PendingRecordCheck>* checks,
                         std::vector<GameObject*> roots, Paths paths)
        : AssetReadContext(std::move(source), database, checks), roots_(std::move(roots)), paths_(paths) {}

    // Null when no object has that path.
    GameObject* FindObject(const std::string& path) const;

private:
    std::vector<GameObject*> roots_;
    Paths paths_;
};

}  // namespace Engine
