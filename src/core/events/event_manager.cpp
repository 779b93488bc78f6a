/*
 * Keeps the bus's handler lists and delivers to them. Connecting and disconnecting copy a
 * channel's list without the handlers of destroyed owners, change the copy and store it as a new
 * list, while a send walks the list it found at its start. `UsedChannels` remembers the channels
 * connected to during the run, so that `DisconnectAll` can go through them.
 */
#include "core/events/event_manager.h"

#include <algorithm>
#include <ranges>

#include "core/services/service_locator.h"
#include "core/util/type_name.h"
#include "engine/base/log.h"

namespace Ferrowin {
namespace {

// Connections made to this are dropped, and a bus registered later knows nothing of them.
class AbsentBus final : public IEventManager {
  void DisconnectAll(Owner) override {}
  void Add(Channel&, EventHandler) override {}
  void Remove(Channel&, const EventHandler&) override {}
  void Deliver(const Channel&, const void*) override {}
};

std::string Describe(const EventHandler& handler) { return handler.Describe(); }

} // namespace

std::string EventHandler::Describe() const {
  const std::string owner = SimpleTypeName(*ownerType);
  if (methodName.empty()) return owner + "." + FullTypeName(*callableType);
  // In "Player::OnShotStart" the last "::" is at 6, so the name is taken from 8 on. There is a
  // "::" to find because a pointer to a method must be written with its class.
  const std::string_view method = methodName.substr(methodName.rfind("::") + 2);
  return owner + "." + std::string(method) + "(" + (parameterType ? SimpleTypeName(*parameterType) : "") +
         ")";
}

void EventManager::Add(Channel& channel, EventHandler handler) {
  std::vector<EventHandler> handlers = LiveHandlers(channel);
  for (const EventHandler& connected : handlers) {
    // A repeat is warned about but still added, so it runs twice per send and takes two
    // disconnects to remove. Lambdas never match.
    if (!connected.IsSameAs(handler)) continue;
    if (channel.keyName) {
      Log::Warn("Target {} already connected for event handler {} >> {}!", Describe(handler),
                FullTypeName(channel.type), channel.keyName);
    } else {
      Log::Warn("Delegate {} for event {} already connected to EventManager!", Describe(handler),
                FullTypeName(channel.type));
    }
  }
  handlers.push_back(std::move(handler));
  Store(channel, std::move(handlers));
  // A channel is listed once, by address, and stays listed when emptied. This needs channels that
  // don't move, which `std::map` grants its entries.
  if (std::ranges::count(UsedChannels(), &channel) == 0) UsedChannels().push_back(&channel);
}

void EventManager::Remove(Channel& channel, const EventHandler& handler) {
  std::vector<EventHandler> handlers = LiveHandlers(channel);
  const auto last = std::find_if(handlers.rbegin(), handlers.rend(),
                                 [&](const EventHandler& connected) { return connected.IsSameAs(handler); });
  if (last != handlers.rend()) {
    // `base()` is one past the match: in [A, B, A] the last A is at 2 and `base()` at 3, so `prev`
    // gives 2.
    handlers.erase(std::prev(last.base()));
    Store(channel, std::move(handlers));
  } else if (!channel.keyName) {
    Log::Warn("Trying to remove delegate {} for event {} which was not connected to EventManager!",
              Describe(handler), FullTypeName(channel.type));
  } else if (handlers.empty()) {
    Log::Warn("Trying to disconnect {} from nonexistent simple event {} >> {}", Describe(handler),
              FullTypeName(channel.type), channel.keyName);
  } else {
    Log::Warn("Trying to remove target from {} which is not connected to event handler {} >> {}!",
              Describe(handler), FullTypeName(channel.type), channel.keyName);
  }
}

void EventManager::DisconnectAll(Owner owner) {
  for (Channel* channel : UsedChannels()) {
    // Lists that don't hold the owner are left as they are, which saves copying them.
    if (!channel->handlers || !std::ranges::count(*channel->handlers, owner, &EventHandler::owner)) continue;
    std::vector<EventHandler> handlers = LiveHandlers(*channel);
    std::erase_if(handlers, [&](const EventHandler& handler) { return handler.owner == owner; });
    Store(*channel, std::move(handlers));
  }
}

void EventManager::Deliver(const Channel& channel, const void* record) {
  // Sharing the list keeps it alive if a handler connects or disconnects during the send. A
  // handler disconnected that way still gets this record while its owner lives.
  const auto handlers = channel.handlers;
  if (!handlers) return;
  for (const EventHandler& handler : *handlers) {
    // Asked just before each call, since an earlier handler in this send may have destroyed the
    // owner.
    if (!handler.owner.IsGone()) handler.call(record);
  }
}

std::vector<IEventManager::Channel*>& EventManager::UsedChannels() {
  struct Used {
    std::vector<Channel*> channels;
  };
  return RunState<Used>().channels;
}

std::vector<EventHandler> EventManager::LiveHandlers(const Channel& channel) {
  std::vector<EventHandler> handlers;
  if (channel.handlers) handlers = *channel.handlers;
  std::erase_if(handlers, [](const EventHandler& handler) { return handler.owner.IsGone(); });
  return handlers;
}

void EventManager::Store(Channel& channel, std::vector<EventHandler> handlers) {
  channel.handlers =
      handlers.empty() ? nullptr : std::make_shared<const std::vector<EventHandler>>(std::move(handlers));
}

IEventManager& Bus() {
  // The service is looked up on each call, so a bus registered later takes over from this one.
  static AbsentBus absent;
  IEventManager* bus = TryGetService<IEventManager>();
  return bus ? *bus : absent;
}

} // namespace Ferrowin
