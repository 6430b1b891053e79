#pragma once

namespace Lumaris {

enum class StateTransitionType {
    Independent = 0,  // tested every frame
    OnFinish = 1,     // tested when the current behaviour finishes
};

}  // namespace Lumaris
