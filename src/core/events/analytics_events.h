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

struct OnAnalyticsMatchStart : IAnalyticsEvent {
  /// Chooses the key under which the progression goes out.
  enum class ProgressionType { Rounds, Level };

  OnAnalyticsMatchStart(ProgressionType progressionType, int progression, const std::string& reason,
                        const std::string& currencyType, int currencyTotal, int currencyCollected);

  int Progression;
  std::string Reason, CurrencyType;
  int CurrencyTotal, CurrencyCollected;
};

struct OnAnalyticsMatchComplete : IAnalyticsEvent {
  /// Chooses the key under which the progression goes out.
  enum class ProgressionType { Rounds, Level };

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

/// What the start, the end and a click of an ad have in common. The counts are of that kind of event, in this
/// session and in the player's lifetime.
struct AnalyticsAdEvent : IAnalyticsEvent {
  std::string UserEventType, PlacementId;

 protected:
  AnalyticsAdEvent(const std::string& screen, const std::string& userEventType,
                   const std::string& placementId, int adsSession, int adsLifeTime);
};
struct OnAnalyticsAdStart : AnalyticsAdEvent {
  OnAnalyticsAdStart(const std::string& screen, const std::string& userEventType,
                     const std::string& placementId, int adsStartedSession, int adsStartedLifeTime)
      : AnalyticsAdEvent(screen, userEventType, placementId, adsStartedSession, adsStartedLifeTime),
        AdsStartedSession(adsStartedSession),
        AdsStartedLifeTime(adsStartedLifeTime) {}

  int AdsStartedSession, AdsStartedLifeTime;
};
struct OnAnalyticsAdComplete : AnalyticsAdEvent {
  OnAnalyticsAdComplete(const std::string& screen, const std::string& userEventType,
                        const std::string& placementId, int adsCompletedSession, int adsCompletedLifeTime)
      : AnalyticsAdEvent(screen, userEventType, placementId, adsCompletedSession, adsCompletedLifeTime),
        AdsCompletedSession(adsCompletedSession),
        AdsCompletedLifeTime(adsCompletedLifeTime) {}

  int AdsCompletedSession, AdsCompletedLifeTime;
};
struct OnAnalyticsAdClick : AnalyticsAdEvent {
  OnAnalyticsAdClick(const std::string& screen, const std::string& userEventType,
                     const std::string& placementId, int adsClickedSession, int adsClickedLifeTime)
      : AnalyticsAdEvent(screen, userEventType, placementId, adsClickedSession, adsClickedLifeTime),
        AdsClickedSession(adsClickedSession),
        AdsClickedLifeTime(adsClickedLifeTime) {}

  int AdsClickedSession, AdsClickedLifeTime;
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
