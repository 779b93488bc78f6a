#pragma once

#include <memory>

#include "engine/base/value.h"

/// The records that carry one analytics event each over the bus.
namespace Ferrowin {

/// An event's parameters, in the order that they were added. A null value stands for none.
class AnalyticsParameters {
 public:
  AnalyticsParameters(std::initializer_list<Value::Map::value_type> entries = {});

  /// Throws `std::invalid_argument` for a key that is there already.
  void Add(const std::string& key, Value value);
  const Value::Map& Entries() const { return entries.AsMap(); }

 private:
  Value entries = Value::Map();
};

/// What every analytics record has. Copies share one dictionary, to which the analytics manager adds the
/// common parameters; so a record can be sent only once.
class IAnalyticsEvent {
 public:
  virtual ~IAnalyticsEvent() = default;

  std::string EventName;
  std::shared_ptr<AnalyticsParameters> DataAsDictionary;

 protected:
  IAnalyticsEvent(std::string eventName, std::shared_ptr<AnalyticsParameters> data)
      : EventName(std::move(eventName)), DataAsDictionary(std::move(data)) {}
  IAnalyticsEvent(std::string eventName, std::initializer_list<Value::Map::value_type> entries)
      : IAnalyticsEvent(std::move(eventName), std::make_shared<AnalyticsParameters>(entries)) {}
};

/// Chooses the key under which a match's progression goes out.
enum class ProgressionType { Rounds, Level };

struct OnAnalyticsMatchStart : IAnalyticsEvent {
  OnAnalyticsMatchStart(ProgressionType progressionType, int progression, const std::string& reason,
                        const std::string& currencyType, int currencyTotal, int currencyCollected);

  int Progression;
  std::string Reason, CurrencyType;
  int CurrencyTotal, CurrencyCollected;
};

struct OnAnalyticsMatchComplete : IAnalyticsEvent {
  /// `reason` is one of the `EventStrings::MATCH_END_` texts.
  OnAnalyticsMatchComplete(ProgressionType progressionType, int progression, const std::string& reason,
                           int score);

  int Progression;
  std::string Reason;
  int Score;
};

struct OnAnalyticsMatchCompleteCurrency : IAnalyticsEvent {
  OnAnalyticsMatchCompleteCurrency(const std::string& currencyType, int currencyTotal, int currencyCollected);

  std::string CurrencyType;
  int CurrencyTotal, CurrencyCollected;
};

/// Keeps the caller's dictionary itself.
struct OnAnalyticsCustomEvent : IAnalyticsEvent {
  OnAnalyticsCustomEvent(std::string eventName, std::shared_ptr<AnalyticsParameters> eventData)
      : IAnalyticsEvent(std::move(eventName), std::move(eventData)) {}
};

/// What the start, the end and a click of an ad have in common. The counts are of that kind of event.
struct AnalyticsAdEvent : IAnalyticsEvent {
  AnalyticsAdEvent(const std::string& screen, const std::string& userEventType,
                   const std::string& placementId, int adsSession, int adsLifeTime);

  std::string UserEventType, PlacementId;
  int AdsSession, AdsLifeTime;
};
struct OnAnalyticsAdStart : AnalyticsAdEvent {
  using AnalyticsAdEvent::AnalyticsAdEvent;
};
struct OnAnalyticsAdComplete : AnalyticsAdEvent {
  using AnalyticsAdEvent::AnalyticsAdEvent;
};
struct OnAnalyticsAdClick : AnalyticsAdEvent {
  using AnalyticsAdEvent::AnalyticsAdEvent;
};

struct OnAnalyticsAdRewarded : IAnalyticsEvent {
  explicit OnAnalyticsAdRewarded(const std::string& placementId);

  std::string PlacementId;
};

struct OnAnalyticsAdImpression : IAnalyticsEvent {
  OnAnalyticsAdImpression(std::string eventName, double publisherRevenue, const std::string& currency,
                          const std::string& precision, const std::string& networkPlacementId,
                          const std::string& adUnitName);

  double PublisherRevenue;
  std::string Currency, Precision, NetworkPlacementId, AdUnitName;
};

} // namespace Ferrowin
