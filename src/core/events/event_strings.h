#pragma once

/// The names and parameter keys of analytics events.
namespace Ferrowin::EventStrings {

inline constexpr const char* EVENT_MATCH_START = "match_start";
inline constexpr const char* EVENT_MATCH_COMPLETE = "match_complete";
inline constexpr const char* EVENT_MATCH_COMPLETE_CURRENCY = "match_complete_currency";
inline constexpr const char* EVENT_AD = "ad_";
inline constexpr const char* EVENT_AD_REWARDED = "ad_reward_received";

inline constexpr const char* ATTR_LEVEL = "level";
inline constexpr const char* ATTR_ROUNDS = "rounds";
inline constexpr const char* ATTR_REASON = "reason";
inline constexpr const char* ATTR_SCORE = "score";
inline constexpr const char* ATTR_CURRENCY_TYPE = "currency_type";
inline constexpr const char* ATTR_CURRENCY_TOTAL = "currency_total";
inline constexpr const char* ATTR_CURRENCY_COLLECTED = "currency_collected";
inline constexpr const char* ATTR_AD_EVENT_TYPE = "ad_event_type";
inline constexpr const char* ATTR_PLACEMENT_ID = "placement_id";
inline constexpr const char* ATTR_ADS_SESSION = "ads_session";
inline constexpr const char* ATTR_ADS_LIFETIME = "ads_lifetime";
inline constexpr const char* ATTR_FLOOR_REVENUE = "floor_revenue";
inline constexpr const char* ATTR_CURRENCY = "currency";
inline constexpr const char* ATTR_AD_ADUNIT_NAME = "adunit_name";
inline constexpr const char* ATTR_AD_NETWORK_PLACEMENT_ID = "network_placement_id";
inline constexpr const char* ATTR_AD_PRECISION = "precision";
inline constexpr const char* ATTR_CUSTOM_USER_ID = "custom_user_id";
inline constexpr const char* ATTR_GAME_VERSION = "game_version";
inline constexpr const char* ATTR_SESSION_TIME = "session_time";
inline constexpr const char* ATTR_SESSION_NUMBER = "session_number";
inline constexpr const char* ATTR_INSTALL_TIME = "install_time";
inline constexpr const char* ATTR_ITEM = "item";

inline constexpr const char* MATCH_END_WIN = "win";
inline constexpr const char* MATCH_END_LOSE = "lose";
inline constexpr const char* MATCH_END_QUIT = "quit";

} // namespace Ferrowin::EventStrings
