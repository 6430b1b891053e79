#pragma once

namespace Engine {

// Makes the virtual cameras, the camera brain and camera noise known to scene and template files. Safe
// to call more than once.
void RegisterVcamComponents();

}  // namespace Engine
