/*
 * Finds the marked controls by a fresh search and measures a control's screen rectangle anew at
 * each call.
 */
#include "gameplay/camera/clear_of_stage.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"

namespace Ferrowin {

REGISTER_TYPE(ClearOfStage);

std::vector<ClearOfStage*> ClearOfStage::All() { return Scenes::FindAll<ClearOfStage>(Search::All); }

Rect ClearOfStage::Area() const { return ScreenBounds(Object()); }

} // namespace Ferrowin
