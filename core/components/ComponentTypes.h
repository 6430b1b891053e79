#pragma once

namespace Lumaris {

// Registers the core's small components for templates and scenes: the spinning one.
void RegisterCoreComponentTypes();

}  // namespace Lumaris
