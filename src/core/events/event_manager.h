#pragma once

#include <boost/describe/enum_to_string.hpp>

#include <map>
#include <memory>
#include <vector>

#include "core/events/event_handler.h"
#include "core/events/signals.h"
#include "engine/base/run.h"

namespace Ferrowin {

/// The event bus. Records are delivered by type and signals by value: at once, in the order of connection.
///
///     Bus().Connect(this, HANDLER(AmmoHandler::OnAmmoChanged));  // the parameter names the record
///     Bus().Connect<OnLevelLoaded>(this, [this] { Refresh(); }); // a handler may ignore the record
///     Bus().Connect(FerrowinEvents::ON_LOSE, this, HANDLER(Hud::Hide));
///
/// A handler never runs for a destroyed owner, so an owner need only disconnect to stop listening earlier.
/// A send keeps to the handlers that it began with, and passes a handler's exception on to the sender.
class IEventManager {
 public:
  virtual ~IEventManager() = default;

  template <IEvent Record, class T, class Callable>
  void Connect(T* owner, Callable callable) {
    Add(ChannelOf<Record>(), EventHandler::For<Record>(owner, std::move(callable)));
  }
  template <class T, class Class, class Parameter>
  void Connect(T* owner, NamedMethod<void (Class::*)(Parameter)> method) {
    using Record = std::remove_cvref_t<Parameter>;
    Add(ChannelOf<Record>(), EventHandler::For<Record>(owner, method));
  }
  template <SignalKey Key, class T, class Callable>
  void Connect(Key eventKey, T* owner, Callable callable) {
    Add(ChannelOf(eventKey), EventHandler::For<void>(owner, std::move(callable)));
  }

  /// Removes the last copy of a method's handler.
  template <IEvent Record, class T, class Class>
  void Disconnect(T* owner, NamedMethod<void (Class::*)()> method) {
    Remove(ChannelOf<Record>(), EventHandler::For<Record>(owner, method));
  }
  template <class T, class Class, class Parameter>
  void Disconnect(T* owner, NamedMethod<void (Class::*)(Parameter)> method) {
    using Record = std::remove_cvref_t<Parameter>;
    Remove(ChannelOf<Record>(), EventHandler::For<Record>(owner, method));
  }
  template <SignalKey Key, class T, class Class>
  void Disconnect(Key eventKey, T* owner, NamedMethod<void (Class::*)()> method) {
    Remove(ChannelOf(eventKey), EventHandler::For<void>(owner, method));
  }
  /// Removes every handler of the owner, lambdas included.
  virtual void DisconnectAll(Owner owner) = 0;

  template <IEvent Record>
  void Send(const Record& data) {
    Deliver(ChannelOf<Record>(), &data);
  }
  template <SignalKey Key>
  void SendEnum(Key eventKey) {
    const auto& map = SimpleEventMap<Key>();
    if (const auto found = map.find(eventKey); found != map.end()) Deliver(found->second, nullptr);
  }

 protected:
  /// The subscriptions of a run to one record type or one signal.
  struct Channel {
    const std::type_info& type;
    const char* keyName; ///< Null for a record.
    /// Replaced, never changed, so that a send in progress keeps the list that it took. Null when empty.
    std::shared_ptr<const std::vector<EventHandler>> handlers = nullptr;
  };

  virtual void Add(Channel& channel, EventHandler handler) = 0;
  virtual void Remove(Channel& channel, const EventHandler& handler) = 0;
  virtual void Deliver(const Channel& channel, const void* record) = 0;

 private:
  template <IEvent Record>
  struct RecordChannel : Channel {
    RecordChannel() : Channel{typeid(Record), nullptr} {}
  };
  template <SignalKey Key>
  struct SignalChannels : std::map<Key, Channel> {};

  // The run holds the tables, so the next run starts with none of this one's handlers.
  template <IEvent Record>
  static Channel& ChannelOf() {
    return RunState<RecordChannel<Record>>();
  }
  template <SignalKey Key>
  static std::map<Key, Channel>& SimpleEventMap() {
    return RunState<SignalChannels<Key>>();
  }
  template <SignalKey Key>
  static Channel& ChannelOf(Key key) {
    const char* name = "?";
    if constexpr (boost::describe::has_describe_enumerators<Key>::value) {
      name = boost::describe::enum_to_string(key, name);
    }
    return SimpleEventMap<Key>().try_emplace(key, Channel{typeid(Key), name}).first->second;
  }
};

/// The one implementation of the bus. It has no state of its own, and logs misuse as warnings.
class EventManager final : public IEventManager {
 public:
  void DisconnectAll(Owner owner) override;

 private:
  void Add(Channel& channel, EventHandler handler) override;
  void Remove(Channel& channel, const EventHandler& handler) override;
  void Deliver(const Channel& channel, const void* record) override;

  static std::vector<Channel*>& UsedChannels();
  static std::vector<EventHandler> LiveHandlers(const Channel& channel);
  static void Store(Channel& channel, std::vector<EventHandler> handlers);
};

/// The registered bus. While there is none the lookup logs its warning, and this gives a bus that does
/// nothing.
IEventManager& Bus();

} // namespace Ferrowin
