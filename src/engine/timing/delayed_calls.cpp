/*
 * Keeps waiting calls in one list; Cancel only marks them, and RunDue removes them after its loop.
 */
#include "engine/timing/delayed_calls.h"

#include <deque>
#include <string>

#include "engine/base/log.h"
#include "engine/timing/time.h"

namespace Engine::DelayedCalls {
namespace {

struct Call {
  Owner owner;
  double due;
  std::function<void()> call;
  std::string name;
  std::optional<float> interval;
  bool over = false;
};

std::deque<Call> calls; // a deque, so that a running call stays put while it adds others

} // namespace

void Add(Owner owner, float seconds, std::function<void()> call, std::string_view name,
         std::optional<float> interval) {
  calls.push_back({owner, Time::Now() + seconds, std::move(call), std::string(name), interval});
}

void Cancel(Owner owner, std::string_view name) {
  for (Call& call : calls) call.over |= call.owner == owner && (name.empty() || call.name == name);
}

void RunDue() {
  // The count is fixed first, so calls added during this pass wait for the next.
  for (size_t i = 0, count = calls.size(); i < count; ++i) {
    Call& call = calls[i];
    if (call.over || call.owner.IsGone() || Time::Now() < call.due - 1e-6) continue;
    // Settled before the call, so that a Cancel from inside it holds. The next due time builds on
    // the old one, not on now: due at 1.0 with interval 0.5 and run at 1.02, it is next due at
    // 1.5.
    call.over = !call.interval;
    call.due += call.interval.value_or(0);
    Log::Guarded(call.call);
  }
  std::erase_if(calls, [](const Call& call) { return call.over || call.owner.IsGone(); });
}

void Clear() { calls.clear(); }

} // namespace Engine::DelayedCalls
