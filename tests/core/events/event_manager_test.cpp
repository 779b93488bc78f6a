/*
 * Fixes the rules of the event bus: the order of delivery, what happens when handlers come and go
 * during a send, and the exact warnings for misuse. The fixture is itself an Entity and so can own
 * handlers, which append a letter to calls; comparing that string checks both who ran and in what
 * order. Log lines go to warnings. Records are told apart by type, and signals by their enum type
 * and value.
 */
#include "core/events/event_manager.h"

#include <gmock/gmock.h>

#include "bench/allocations.h"
#include "core/events/framework_events.h"
#include "core/services/service_locator.h"

namespace Ferrowin {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class EventBus : public testing::Test, public Entity {
 public:
  EventBus() {
    RegisterService<IEventManager>(std::make_shared<EventManager>());
    Log::SetListener([this](Log::Level, std::string_view line) { warnings.emplace_back(line); });
  }
  // The listener captures this. It has to go before the members do, since run is destroyed last,
  // after warnings, and could still log.
  ~EventBus() override { Log::SetListener({}); }

  void A(const OnAmmoUpdate&) { calls += 'A'; }
  // Takes the record by value where A takes a reference; the bus accepts both, and handlers
  // without a parameter too.
  void B(OnAmmoUpdate) { calls += 'B'; }
  void C() { calls += 'C'; }
  void D() { calls += 'D'; }

  std::string Send() {
    // Starts from an empty string, so the result holds the letters of this send alone.
    calls.clear();
    Bus().Send(OnAmmoUpdate{});
    return calls;
  }

  Engine::Run run;
  std::string calls;
  std::vector<std::string> warnings;
};

TEST_F(EventBus, DeliversInOrderAndDisconnectsTheLastCopy) {
  Bus().Connect(this, HANDLER(EventBus::A));
  Bus().Connect(this, HANDLER(EventBus::B));
  // A second connection of the same handler is warned about but still made, so A runs twice.
  Bus().Connect(this, HANDLER(EventBus::A));
  EXPECT_EQ(Send(), "ABA");
  // Removes the later of the two copies: ABA becomes AB, not BA.
  Bus().Disconnect(this, HANDLER(EventBus::A));
  EXPECT_EQ(Send(), "AB");
  Bus().Disconnect(this, HANDLER(EventBus::A));
  Bus().Disconnect(this, HANDLER(EventBus::A));
  EXPECT_EQ(Send(), "B");
  EXPECT_THAT(warnings, ElementsAre(EndsWith("OnAmmoUpdate already connected to EventManager!"),
                                    StartsWith("Trying to remove delegate ")));
}

TEST_F(EventBus, SignalsAreKeptApartByValue) {
  using enum FerrowinEvents;
  Bus().Connect(ON_LOSE, this, HANDLER(EventBus::C));
  Bus().Connect(ON_SHOT_START, this, HANDLER(EventBus::D));
  // D is connected to another signal, which doesn't count here; this gives the first warning.
  Bus().Disconnect(ON_LOSE, this, HANDLER(EventBus::D));
  Bus().SendEnum(ON_LOSE);
  Bus().SendEnum(GenericSettingsEvents::SoundToggleRequest);
  Bus().Disconnect(ON_LOSE, this, HANDLER(EventBus::C));
  // The disconnect before it removed the signal's last handler, so the signal itself is unknown
  // now and the warning is a different one, without the exclamation mark.
  Bus().Disconnect(ON_LOSE, this, HANDLER(EventBus::C));
  Bus().SendEnum(ON_LOSE);
  EXPECT_EQ(calls, "C");
  EXPECT_THAT(warnings,
              ElementsAre(EndsWith("FerrowinEvents >> ON_LOSE!"), EndsWith("FerrowinEvents >> ON_LOSE")));
}

TEST_F(EventBus, AWarningNamesTheOwnersTypeAndTheMethod) {
  struct Radio : Entity {
    void OnAmmo(const OnAmmoUpdate&) {}
    void OnShotStart() {}
  } radio;
  using enum FerrowinEvents;
  Bus().Connect(&radio, HANDLER(Radio::OnAmmo));
  Bus().Connect(&radio, HANDLER(Radio::OnAmmo));
  Bus().Connect(ON_SHOT_START, &radio, HANDLER(Radio::OnShotStart));
  Bus().Connect(ON_SHOT_START, &radio, HANDLER(Radio::OnShotStart));
  Bus().Disconnect<OnGameLoaded>(&radio, HANDLER(Radio::OnShotStart));
  // No handler is connected to ON_LOSE yet, so the warning speaks of a nonexistent event. Once
  // line C's handler is connected, the same call is answered with "not connected to event
  // handler".
  Bus().Disconnect(ON_LOSE, &radio, HANDLER(Radio::OnShotStart));
  Bus().Connect(ON_LOSE, this, HANDLER(EventBus::C));
  Bus().Disconnect(ON_LOSE, &radio, HANDLER(Radio::OnShotStart));
  EXPECT_THAT(
      warnings,
      ElementsAre("Delegate Radio.OnAmmo(OnAmmoUpdate) for event Ferrowin::OnAmmoUpdate already connected to "
                  "EventManager!",
                  "Target Radio.OnShotStart() already connected for event handler Ferrowin::FerrowinEvents "
                  ">> ON_SHOT_START!",
                  "Trying to remove delegate Radio.OnShotStart() for event Ferrowin::OnGameLoaded which was "
                  "not connected to "
                  "EventManager!",
                  "Trying to disconnect Radio.OnShotStart() from nonexistent simple event "
                  "Ferrowin::FerrowinEvents >> ON_LOSE",
                  "Trying to remove target from Radio.OnShotStart() which is not connected to event handler "
                  "Ferrowin::FerrowinEvents >> ON_LOSE!"));
}

TEST_F(EventBus, ASendKeepsItsHandlersAndFinishesNestedSendsFirst) {
  Entity meddler;
  Bus().Connect<OnGameLoaded>(this, HANDLER(EventBus::C));
  Bus().Connect<OnAmmoUpdate>(&meddler, [&] {
    // The handler removes itself while it runs and goes on using its captures, so the bus must
    // keep it alive until it returns.
    Bus().DisconnectAll(meddler);
    Bus().Disconnect(this, HANDLER(EventBus::A));
    Bus().Connect(this, HANDLER(EventBus::B));
    Bus().Send(OnGameLoaded{});
  });
  Bus().Connect(this, HANDLER(EventBus::A));
  // The nested send delivers C at once. A still runs although it was just disconnected, and the
  // new B doesn't, because a send works on the handlers it started with. The next send sees the
  // changes.
  EXPECT_EQ(Send(), "CA");
  EXPECT_EQ(Send(), "B");
}

TEST_F(EventBus, AnOwnerDestroyedDuringASendIsSkipped) {
  auto victim = std::make_unique<Entity>();
  // Unlike a disconnected handler, which still runs in the current send, one whose owner is gone
  // must be skipped.
  Bus().Connect<OnAmmoUpdate>(this, [&] { victim.reset(); });
  Bus().Connect<OnAmmoUpdate>(victim.get(), [this] { C(); });
  EXPECT_EQ(Send(), "");
}

TEST_F(EventBus, AThrowingHandlerStopsThatSendOnly) {
  bool fail = true;
  Bus().Connect<OnAmmoUpdate>(this, [&] {
    // Throws on the first send and not on the second. The exception leaves Send and keeps A from
    // running, but the bus must work normally afterwards.
    if (std::exchange(fail, false)) throw std::runtime_error("broken");
  });
  Bus().Connect(this, HANDLER(EventBus::A));
  EXPECT_THROW(Send(), std::runtime_error);
  EXPECT_EQ(calls, "");
  EXPECT_EQ(Send(), "A");
}

TEST_F(EventBus, ASendAllocatesNothing) {
  // The string is far too long to be held inside the object, so a copy of the record anywhere on
  // the way would show up as an allocation.
  const OnWeaponBought record{std::string(4000, 'x')};
  int heard = 0;
  for (int i = 0; i < 50; ++i) Bus().Connect<OnWeaponBought>(this, [&](const auto&) { ++heard; });
  Bus().Connect(FerrowinEvents::ON_LOSE, this, [&] { ++heard; });
  const size_t before = Bench::AllocationCount();
  Bus().Send(record);
  Bus().SendEnum(FerrowinEvents::ON_LOSE);
  // A signal without handlers must not create an entry for itself either.
  Bus().SendEnum(FerrowinEvents::ON_HERO_DIED);
  EXPECT_EQ(Bench::AllocationCount(), before);
  EXPECT_EQ(heard, 51);
}

TEST_F(EventBus, TheFirstServiceStaysAndIsFoundUnderItsKeyAlone) {
  const IEventManager* first = &Bus();
  RegisterService<IEventManager>(std::make_shared<EventManager>());
  EXPECT_EQ(&Bus(), first);
  // The lookup goes by the type used at registration, not by that of the object, so the
  // implementation's own type finds nothing.
  EXPECT_FALSE(TryGetService<EventManager>());
  EXPECT_THAT(warnings, ElementsAre("Service of type Ferrowin::IEventManager already registered!",
                                    "Service of type Ferrowin::EventManager not found!"));
}

} // namespace
} // namespace Ferrowin
