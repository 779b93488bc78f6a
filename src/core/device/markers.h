#pragma once

#include "engine/scene/component.h"

namespace Ferrowin {

// Components without behaviour, which scenes carry as marks.
class DisableIfChinaBuild : public Component {};
class VideoHelper : public Component {};

} // namespace Ferrowin
