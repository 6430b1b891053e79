#pragma once

namespace Engine {

// Makes BlobShadow and GroundRing known to scene and template files. Safe to call more than once.
void RegisterGroundComponents();

}  // namespace Engine
