#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/ref.h"

/// Calls after a wait in game time. They end only with their owner.
namespace Engine::DelayedCalls {

/// With an `interval`, calls again and again, at most once a frame.
void Add(Owner owner, float seconds, std::function<void()> call, std::string_view name = {},
         std::optional<float> interval = {});
/// Without a name, cancels all of the owner's.
void Cancel(Owner owner, std::string_view name = {});

// For the frame loop.
void RunDue();
void Clear();

} // namespace Engine::DelayedCalls
