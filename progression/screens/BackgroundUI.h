#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/render/RenderRecordJson.h"
#include "engine/ui/Graphic.h"

namespace Lumaris::Ironpact {

// A plain full-rect graphic; its look comes from its material (the dotted pattern behind the menus).
class BackgroundUI : public Engine::Graphic {};

IRONPACT_REFLECT_FIELDS(BackgroundUI,
                        Engine::Accessor("color", &Engine::Graphic::color, &Engine::Graphic::SetColor),
                        Engine::Field("raycastTarget", &Engine::Graphic::raycastTarget),
                        Engine::Accessor("material", &Engine::Graphic::sharedMaterial,
                                         &Engine::Graphic::SetMaterial))

}  // namespace Lumaris::Ironpact
