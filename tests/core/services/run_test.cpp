/*
 * Checks what belongs to one run of the engine and must go when it ends: services, bus connections
 * and singletons. The cases start several runs one after another in the same process, so anything
 * left behind in static state shows up in the next run.
 */
#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "core/services/service_locator.h"
#include "core/services/singleton_behaviour.h"
#include "support/scene_test.h"

namespace Ferrowin {
namespace {

struct Counter {
  int count = 0;
};

/// Leaves as its run ends, and looks up what was registered before it as it goes.
struct Leaver {
  explicit Leaver(std::vector<std::string>& gone, std::string name) : gone(gone), name(std::move(name)) {}
  ~Leaver() { gone.push_back(name + (TryGetService<Counter>() ? " saw the counter" : " saw nothing")); }
  // Refers to the test's list, which has to outlive the run.
  std::vector<std::string>& gone;
  std::string name;
};

class Listener : public Entity {
 public:
  void Heard(const OnAmmoUpdate&) { ++heard; }
  int heard = 0;
};

class Only : public SingletonBehaviour<Only> {};

TEST(Runs, AServiceIsTheFirstRegisteredInItsRunAndLeavesWithIt) {
  std::vector<std::string> gone;
  for (int run = 0; run < 3; ++run) {
    const Engine::Run running;
    EXPECT_EQ(TryGetService<Counter>(), nullptr) << "run " << run << " found an earlier run's";
    RegisterService<Counter>(std::make_shared<Counter>(run));
    RegisterService<Counter>(std::make_shared<Counter>(-1));
    // The second registration is ignored: the count is the run's number and not -1.
    EXPECT_EQ(RequireService<Counter>().count, run);
    RegisterService<Leaver>(std::make_shared<Leaver>(gone, "first"));
  }
  // Newest first, and each while what came before it is still there.
  EXPECT_THAT(gone, testing::Each("first saw the counter"));
  // Each would also pass on an empty list, so the three departures are counted.
  EXPECT_EQ(gone.size(), 3u);
  EXPECT_FALSE(Engine::Run::Running());
}

TEST(Runs, AHandlerHearsOnlyTheSendsOfItsOwnRun) {
  Listener listener;
  {
    const Engine::Run first;
    RegisterService<IEventManager>(std::make_shared<EventManager>());
    Bus().Connect(&listener, HANDLER(Listener::Heard));
    Bus().Send(OnAmmoUpdate{});
  }
  const Engine::Run second;
  RegisterService<IEventManager>(std::make_shared<EventManager>());
  Bus().Send(OnAmmoUpdate{});
  // The listener outlives the first run, but its connection went with that run's bus, so the
  // second send doesn't reach it.
  EXPECT_EQ(listener.heard, 1);
}

TEST(Runs, ASingletonIsMadeAgainInARunAfterOneThatQuit) {
  const DataFolder::Temporary folder;
  for (int run = 0; run < 2; ++run) {
    std::optional<Application> application(ApplicationOptions{.dataFolder = folder.Path()});
    // After the first application has quit, neither its instance nor the fact that it quit may
    // keep the second from making its own.
    const Ref<Only> made = Only::instance();
    ASSERT_TRUE(made) << "run " << run;
    application.reset(); // quits
  }
}

TEST(Runs, ThereIsOneAtATime) {
  const Engine::Run running;
  EXPECT_THROW(Engine::Run(), std::logic_error);
  // The failed attempt must leave the first run going.
  EXPECT_TRUE(Engine::Run::Running());
}

} // namespace
} // namespace Ferrowin
