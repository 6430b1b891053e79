/*
 * Names the outcomes a loading task can end with.
 */
#pragma once

namespace Lumaris {

enum class CompleteStatus { Skipped = 0, Completed = 1, Failed = 2 };

}  // namespace Lumaris
