/*
 * Builds analytics records, each with an event name and a dictionary of parameters. A constructor
 * here hands its entries to the `IAnalyticsEvent` base, which collects them through
 * `AnalyticsParameters::Add`, and then copies values into typed fields. Dictionary and fields are
 * separate copies, so changing one later leaves the other as it was.
 */
#include "core/events/analytics_events.h"

#include <stdexcept>

#include "core/events/event_strings.h"

namespace Ferrowin {
namespace {

using namespace EventStrings;

// A template because the match start and the match completion each declare their own
// `ProgressionType`. With `Level`, a progression of 7 is stored as 7 under `ATTR_LEVEL`; with
// `Rounds`, under `ATTR_ROUNDS`. An enumerator added later would also get the rounds key unless it
// has a branch here.
template <class ProgressionType>
const char* KeyOf(ProgressionType type) {
  return type == ProgressionType::Level ? ATTR_LEVEL : ATTR_ROUNDS;
}

} // namespace

AnalyticsParameters::AnalyticsParameters(std::initializer_list<Value::Map::value_type> entries) {
  // The parameter hides the member of the same name, which `Add` fills. Going through `Add` means
  // that a key repeated in a record's list throws too.
  for (const auto& [key, value] : entries) Add(key, value);
}

void AnalyticsParameters::Add(const std::string& key, Value value) {
  // Checked before the write, so a failed call leaves the first value in place.
  if (entries.Find(key)) throw std::invalid_argument("The analytics parameter " + key + " is there already");
  entries.Set(key, std::move(value));
}

OnAnalyticsMatchStart::OnAnalyticsMatchStart(ProgressionType progressionType, int progression,
                                             const std::string& reason, const std::string& currencyType,
                                             int currencyTotal, int currencyCollected)
    : IAnalyticsEvent(EVENT_MATCH_START, {{KeyOf(progressionType), progression},
                                          {ATTR_REASON, reason},
                                          {ATTR_CURRENCY_TYPE, currencyType},
                                          {ATTR_CURRENCY_TOTAL, currencyTotal},
                                          {ATTR_CURRENCY_COLLECTED, currencyCollected}}),
      Progression(progression),
      Reason(reason),
      CurrencyType(currencyType),
      CurrencyTotal(currencyTotal),
      CurrencyCollected(currencyCollected) {}

OnAnalyticsMatchComplete::OnAnalyticsMatchComplete(ProgressionType progressionType, int progression,
                                                   const std::string& reason, int score)
    : IAnalyticsEvent(EVENT_MATCH_COMPLETE,
                      {{KeyOf(progressionType), progression}, {ATTR_REASON, reason}, {ATTR_SCORE, score}}),
      Progression(progression),
      Reason(reason),
      Score(score) {}

OnAnalyticsMatchCompleteCurrency::OnAnalyticsMatchCompleteCurrency(const std::string& currencyType,
                                                                   int currencyTotal, int currencyCollected)
    : IAnalyticsEvent(EVENT_MATCH_COMPLETE_CURRENCY, {{ATTR_CURRENCY_TYPE, currencyType},
                                                      {ATTR_CURRENCY_TOTAL, currencyTotal},
                                                      {ATTR_CURRENCY_COLLECTED, currencyCollected}}),
      CurrencyType(currencyType),
      CurrencyTotal(currencyTotal),
      CurrencyCollected(currencyCollected) {}

// A start, a completion and a click on the same screen get the same event name; `userEventType` is
// what tells them apart. The screen is kept only as part of that name. The two counts go into the
// dictionary here, and the derived records keep them again as fields.
AnalyticsAdEvent::AnalyticsAdEvent(const std::string& screen, const std::string& userEventType,
                                   const std::string& placementId, int adsSession, int adsLifeTime)
    : IAnalyticsEvent(EVENT_AD + screen, {{ATTR_AD_EVENT_TYPE, userEventType},
                                          {ATTR_PLACEMENT_ID, placementId},
                                          {ATTR_ADS_SESSION, adsSession},
                                          {ATTR_ADS_LIFETIME, adsLifeTime}}),
      UserEventType(userEventType),
      PlacementId(placementId) {}

OnAnalyticsAdRewarded::OnAnalyticsAdRewarded(const std::string& placementId)
    : IAnalyticsEvent(EVENT_AD_REWARDED, {{ATTR_PLACEMENT_ID, Value(placementId)}}),
      PlacementId(placementId) {}

// The caller supplies the whole event name. Entries are added in the order of this list, not of
// the arguments: the ad unit name is the last argument but the third entry.
OnAnalyticsAdImpression::OnAnalyticsAdImpression(std::string eventName, double publisherRevenue,
                                                 const std::string& currency, const std::string& precision,
                                                 const std::string& networkPlacementId,
                                                 const std::string& adUnitName)
    : IAnalyticsEvent(std::move(eventName), {{ATTR_FLOOR_REVENUE, publisherRevenue},
                                             {ATTR_CURRENCY, currency},
                                             {ATTR_AD_ADUNIT_NAME, adUnitName},
                                             {ATTR_AD_NETWORK_PLACEMENT_ID, networkPlacementId},
                                             {ATTR_AD_PRECISION, precision}}),
      PublisherRevenue(publisherRevenue),
      Currency(currency),
      Precision(precision),
      NetworkPlacementId(networkPlacementId),
      AdUnitName(adUnitName) {}

} // namespace Ferrowin
