#pragma once

#include <functional>

namespace Lumaris {

// A callback run once when a tween case's state first reaches the threshold t.
struct CallbackData {
    float t = 0.0f;
    std::function<void()> callback;
};

}  // namespace Lumaris
