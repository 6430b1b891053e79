#pragma once

namespace Lumaris {

// Marks a field for an editor-time skin preview; nothing reads it at run time.
class SkinPreviewAttribute {};

}  // namespace Lumaris
