#pragma once

#include "engine/prelude.h"
#include "engine/scene/authored.h"

namespace Engine {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease, Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)
// clang-format on

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1.
float Eased(Ease ease, float t);

} // namespace Engine
