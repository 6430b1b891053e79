#pragma once

#include <string>

#include "engine/math/Types.h"
#include "engine/scene/Event.h"

namespace Lumaris {

// The callback kinds passed between modules: multicast, called in subscription order.
using SimpleCallback = Engine::Event<>;
using SimpleBoolCallback = Engine::Event<bool>;
using SimpleIntCallback = Engine::Event<int>;
using SimpleFloatCallback = Engine::Event<float>;
using SimpleStringCallback = Engine::Event<std::string>;
using SimpleVector2Callback = Engine::Event<Engine::Vector2>;

}  // namespace Lumaris
