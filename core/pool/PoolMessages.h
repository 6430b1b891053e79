/*
 * Holds the texts as format strings whose numbered placeholders the callers fill through
 * Engine::Format, so the order of the arguments must match the numbers. A text without
 * placeholders, such as kEmptyName, is logged directly.
 */
#pragma once

#include <string_view>

// The log texts shared by the pool kinds.
namespace Lumaris::PoolMessages {

inline constexpr std::string_view kEmptyName =
    "[Pool]: Pool initialization failed. A unique name (ID) must be provided. Please ensure the 'name' "
    "field is not empty before proceeding.";
inline constexpr std::string_view kNameTaken =
    "[Pool]: Pool initialization failed. A pool with the name '{0}' already exists in the PoolManager. "
    "Please use a unique name for each pool to avoid conflicts.";
inline constexpr std::string_view kNoPrefab =
    "[Pool] Pool initialization failed. There's no attached prefab at pool: {0}.";
// {0} is the component's class name without namespaces. {1} is the pool's name, or the template's
// name when RuntimeGenericPool reports it.
inline constexpr std::string_view kNoComponent =
    "[Pool] Pool initialization failed. There's no attached component ({0}) to prefab at pool: {1}.";
// PooledObjects fills {0} with the pool name its caller passed in.
inline constexpr std::string_view kDestroyedExternally =
    "[Pool]: A pooled object ({0}) was destroyed externally. This may indicate that an object was not "
    "properly returned to the pool, or its parent object was destroyed. Please review your object "
    "management logic to prevent unintended object destruction.";
inline constexpr std::string_view kNoTemplates = "[Pool]: Pool '{0}' has no prefabs to take an object from.";
// {1} is the index that was refused.
inline constexpr std::string_view kNoTemplateAtIndex = "[Pool]: Pool '{0}' has no prefab at index {1}.";

}  // namespace Lumaris::PoolMessages
