/*
 * Gives analytics one shared spelling for event names, for the keys of their parameters and for
 * some fixed values. Each constant is an inline constexpr pointer to a literal, so sources that
 * include the header share one definition and no start-up code runs. Renaming a constant touches
 * only the code, whereas editing its text changes the recorded data. The compiler catches a
 * misspelt constant, but not a key paired with the wrong event.
 */
#pragma once

/// The names and parameter keys of analytics events.
namespace Ferrowin::EventStrings {

// These are plain C strings: `==` between two `const char*` compares addresses, so compare the
// text through `std::string_view` or `std::string`.
inline constexpr const char* EVENT_MATCH_START = "match_start";
inline constexpr const char* EVENT_MATCH_COMPLETE = "match_complete";
// Begins with the whole of EVENT_MATCH_COMPLETE, so a filter on that prefix catches both events;
// only the full text tells them apart.
inline constexpr const char* EVENT_MATCH_COMPLETE_CURRENCY = "match_complete_currency";
// Ends in an underscore, so a suffix needs no separator: `ad_` and `shown` give `ad_shown`. C++
// has no `+` for two raw pointers, so one side must be a `std::string` first.
inline constexpr const char* EVENT_AD = "ad_";
// The text is `ad_reward_received`, not `ad_rewarded` as the constant's name suggests.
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
// A key of its own beside `currency_type`, `currency_total` and `currency_collected`, so one event
// can hold all four without a clash.
inline constexpr const char* ATTR_CURRENCY = "currency";
// This key and the next two drop the `ad_` of their constants' names, while ATTR_AD_EVENT_TYPE
// keeps it. Look the text up rather than infer it.
inline constexpr const char* ATTR_AD_ADUNIT_NAME = "adunit_name";
inline constexpr const char* ATTR_AD_NETWORK_PLACEMENT_ID = "network_placement_id";
inline constexpr const char* ATTR_AD_PRECISION = "precision";
inline constexpr const char* ATTR_CUSTOM_USER_ID = "custom_user_id";
inline constexpr const char* ATTR_GAME_VERSION = "game_version";
inline constexpr const char* ATTR_SESSION_TIME = "session_time";
inline constexpr const char* ATTR_SESSION_NUMBER = "session_number";
inline constexpr const char* ATTR_INSTALL_TIME = "install_time";
inline constexpr const char* ATTR_ITEM = "item";

// These three values are bare words, without `end_`. The MATCH_REASON_ and MATCH_ORIGIN_ values
// keep their group word, so no single rule turns a MATCH_ constant into its text.
inline constexpr const char* MATCH_END_WIN = "win";
inline constexpr const char* MATCH_END_LOSE = "lose";
inline constexpr const char* MATCH_END_QUIT = "quit";

// Names and keys that no event of this game carries yet. Each is the constant's name without its prefix,
// in lower case.
inline constexpr const char* EVENT_HIGH_SCORE = "high_score";
// ATTR_GOLDEN_NUGGET has the same text, as ATTR_HIGH_SCORE has that of EVENT_HIGH_SCORE. A search
// for the literal finds both an event name and a parameter key.
inline constexpr const char* EVENT_GOLDEN_NUGGET = "golden_nugget";
inline constexpr const char* EVENT_INSTALL = "install";
inline constexpr const char* EVENT_IMPRESSION = "impression";
inline constexpr const char* EVENT_CLICK = "click";
inline constexpr const char* EVENT_SPEND = "spend";
inline constexpr const char* EVENT_PURCHASE = "purchase";
inline constexpr const char* EVENT_SESSION_ID = "session_id";
// The third character is `s`, so a match on EVENT_AD's `ad_` leaves this name out.
inline constexpr const char* EVENT_ADS = "ads";

inline constexpr const char* ATTR_CUSTOM_USER_ID_TYPE = "custom_user_id_type";
inline constexpr const char* ATTR_STARS = "stars";
inline constexpr const char* ATTR_CURRENCY_BALANCE_LEFT = "currency_balance_left";
inline constexpr const char* ATTR_COUNT = "count";
inline constexpr const char* ATTR_HIT_RATIO = "hit_ratio";
inline constexpr const char* ATTR_MATCHES_PLAYED = "matches_played";
inline constexpr const char* ATTR_NUGGET = "nugget";
inline constexpr const char* ATTR_ORIGIN = "origin";
inline constexpr const char* ATTR_USER_TOTAL_TIME = "user_total_time";
inline constexpr const char* ATTR_PRICE = "price";
inline constexpr const char* ATTR_AD_TIME = "ad_time";
inline constexpr const char* ATTR_REVIVES = "revives";
inline constexpr const char* ATTR_COLLISIONS = "collisions";
inline constexpr const char* ATTR_PLAYER_SKIN = "player_skin";
inline constexpr const char* ATTR_PLAYER_RANK = "player_rank";
inline constexpr const char* ATTR_HEALTH = "health";
inline constexpr const char* ATTR_AV_SCORE = "av_score";
inline constexpr const char* ATTR_SCORE_SOURCE = "score_source";
inline constexpr const char* ATTR_HIGH_SCORE = "high_score";
inline constexpr const char* ATTR_GOLDEN_NUGGET = "golden_nugget";
inline constexpr const char* ATTR_BUSINESS_CURRENCY = "business_currency";
inline constexpr const char* ATTR_BUSINESS_AMOUNT = "business_amount";
inline constexpr const char* ATTR_BUSINESS_ITEM_TYPE = "business_item_type";
inline constexpr const char* ATTR_BUSINESS_ITEM_ID = "business_item_id";
inline constexpr const char* ATTR_BUSINESS_TRANSACTION_CONTEXT = "business_transaction_context";
inline constexpr const char* ATTR_PROGRESSION_STATUS = "progression_status";
// The word stands twice because only ATTR_ is dropped. Shortening the text would make a different
// key.
inline constexpr const char* ATTR_PROGRESSION_PROGRESSION_ID1 = "progression_progression_id1";
inline constexpr const char* ATTR_PROGRESSION_PROGRESSION_ID2 = "progression_progression_id2";
inline constexpr const char* ATTR_PROGRESSION_PROGRESSION_ID3 = "progression_progression_id3";
inline constexpr const char* ATTR_PROGRESSION_PROGRESSION_NUMERIC_VALUE =
    "progression_progression_numeric_value";
inline constexpr const char* ATTR_RESOURCE_CURRENCY = "resource_currency";
inline constexpr const char* ATTR_RESOURCE_AMOUNT = "resource_amount";
inline constexpr const char* ATTR_RESOURCE_ITEM_ID = "resource_item_id";
inline constexpr const char* ATTR_RESOURCE_CONTEXT = "resource_context";
inline constexpr const char* ATTR_RESOURCE_ITEM_TYPE = "resource_item_type";
inline constexpr const char* ATTR_RESOURCE_BALANCE = "resource_balance";

// The group word stays in the text, which keeps `reason_quit` distinct from MATCH_END_QUIT's
// `quit`.
inline constexpr const char* SESSION_ORIGIN_NEW_SESSION = "origin_new_session";
inline constexpr const char* SESSION_ORIGIN_FROM_BACKGROUND = "origin_from_background";
inline constexpr const char* SESSION_REASON_PAUSE = "reason_pause";
inline constexpr const char* SESSION_REASON_QUIT = "reason_quit";
inline constexpr const char* SESSION_SCREEN_TUTORIAL = "screen_tutorial";
inline constexpr const char* SESSION_SCREEN_GAME = "screen_game";
inline constexpr const char* SESSION_SCREEN_AD = "screen_ad";
inline constexpr const char* SESSION_SCREEN_SCORE = "screen_score";

// Session values use `reason_` and `origin_` too, so the prefix alone doesn't show which family a
// value belongs to.
inline constexpr const char* MATCH_REASON_START = "reason_start";
inline constexpr const char* MATCH_REASON_RESTART = "reason_restart";
inline constexpr const char* MATCH_REASON_REVIVE = "reason_revive";
inline constexpr const char* MATCH_ORIGIN_TUTORIAL = "origin_tutorial";
inline constexpr const char* MATCH_ORIGIN_END_CARD = "origin_end_card";
inline constexpr const char* MATCH_ORIGIN_GAME = "origin_game";
inline constexpr const char* MATCH_ORIGIN_MENU = "origin_menu";

} // namespace Ferrowin::EventStrings
