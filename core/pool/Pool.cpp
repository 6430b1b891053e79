/*
 * Funnels the shorter constructors into the last one, which packs its arguments into Settings for
 * TemplatePool and then starts the pool. A missing name becomes TemplateName(original), a missing
 * container null.
 */
#include "core/pool/Pool.h"

#include <utility>

namespace Lumaris {

Pool::Pool(Settings settings) : TemplatePool(std::move(settings)) {}

Pool::Pool(const Engine::ObjectTemplate* original) : Pool(original, TemplateName(original), nullptr) {}

Pool::Pool(const Engine::ObjectTemplate* original, Engine::Transform* container)
    : Pool(original, TemplateName(original), container) {}

Pool::Pool(const Engine::ObjectTemplate* original, std::string poolName)
    : Pool(original, std::move(poolName), nullptr) {}

Pool::Pool(const Engine::ObjectTemplate* original, std::string poolName, Engine::Transform* container)
    : TemplatePool(Settings{original, container, std::move(poolName), false, 10}) {
    // Only this constructor body starts the pool; the Settings form leaves that undone.
    Init();
}

}  // namespace Lumaris
