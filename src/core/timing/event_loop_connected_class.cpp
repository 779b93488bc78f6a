/*
 * Runs callbacks from the frame loop through three kinds of component, one for each loop event, on
 * a shared object made on first use. Connecting finds or makes the component for the event, adds
 * the action and returns a handle. Disconnecting the last counted action destroys the component,
 * and the next connection makes another.
 */
#include "core/timing/event_loop_connected_class.h"

#include "core/util/utility_extensions.h"
#include "engine/base/event.h"
#include "engine/base/run.h"

namespace Ferrowin {
namespace {

class HookBase : public Component {
 public:
  Event<> actions;
  int actionCount = 0;
};

class PerFrameHook final : public HookBase {
  void OnFrame() override { actions(); }
};

class PhysicsStepHook final : public HookBase {
  void OnPhysicsStep() override { actions(); }
};

class AfterFrameHook final : public HookBase {
  void OnAfterFrame() override { actions(); }
};

class Connection final : public EventLoopConnectedClass::IHookDisconnectHandle {
 public:
  Connection(HookBase& target, std::function<void()> action) : hook(target) {
    // The action holds its own key, so that it stays connected when this handle is dropped.
    const auto key = std::make_shared<Entity>();
    actionKey = key.get();
    target.actions.Add(actionKey, [key, action = std::move(action)] { Log::Guarded(action); });
    // Dropping the handle does not lower the count, so the component stays for an action that
    // remains connected.
    ++target.actionCount;
  }

  void Disconnect() override {
    // Emptying the reference first makes a second call do nothing, so a connection is subtracted
    // from the count once at most.
    const Ref<HookBase> left = std::exchange(hook, nullptr);
    if (!left) return;
    left->actions.Remove(actionKey);
    if (--left->actionCount == 0) Destroy(left);
  }

 private:
  Ref<HookBase> hook;
  Owner actionKey;
};

SceneObject& HookObject() {
  struct Kept {
    Ref<SceneObject> object;
  };
  Ref<SceneObject>& hookObject = RunState<Kept>().object;
  if (!hookObject) {
    hookObject = UtilityExtensions::HideInHierarchy(SceneObject::Create("LoopHooks"));
    hookObject->KeepAcrossLoads();
  }
  return *hookObject;
}

template <class Hook>
HookBase& LiveHook() {
  // A local type of a template differs for each hook class, which gives each its own slot in the
  // run's state.
  struct Kept {
    Ref<Hook> hook;
  };
  Ref<Hook>& hook = RunState<Kept>().hook;
  // A hook that lost its last action may still be reachable while it waits to be destroyed. An
  // action added to it would be lost with it, so a doomed hook is replaced.
  if (!hook || hook->IsDoomed()) hook = HookObject().AddComponent<Hook>();
  return *hook;
}

} // namespace

std::unique_ptr<EventLoopConnectedClass::IHookDisconnectHandle> EventLoopConnectedClass::ConnectToLoopEvent(
    EventType type, std::function<void()> action) {
  HookBase& hook = type == EventType::PerFrame      ? LiveHook<PerFrameHook>()
                   : type == EventType::PhysicsStep ? LiveHook<PhysicsStepHook>()
                                                    : LiveHook<AfterFrameHook>();
  return std::make_unique<Connection>(hook, std::move(action));
}

} // namespace Ferrowin
