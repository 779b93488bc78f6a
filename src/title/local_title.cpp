/*
 * Answers a client's calls from a local database: a request brings a call name, a ticket and a
 * JSON body, and the reply is a code with a JSON envelope. The body is parsed and bounded first;
 * then one mutex and one transaction surround the dispatch, so requests run one at a time and one
 * that throws leaves the database unchanged. A login must come first, since it makes the ticket by
 * which the other calls find their player. Failures travel as exceptions that LocalTitle::Answer
 * turns into replies, except that Execute reports a refused function inside a successful one.
 */
#include "title/local_title.h"

#include <cerrno>
#include <charconv>
#include <ctime>
#include <mutex>

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include "title/account_store.h"
#include "title/server_functions.h"

namespace Title {
namespace {

constexpr std::size_t kMaxRequestBytes = 1 << 20;
constexpr int kMaxRequestDepth = 16;
// Members of all objects of one request together. The parser looks each one up among its siblings, so without
// a bound a request of many small members would hold the title for seconds.
constexpr int kMaxRequestMembers = 1000;

/// What a player may keep as user data, in the manner of a hosted title. The game keeps one record,
/// "SaveData", of a few kilobytes.
struct UserDataLimits {
  static constexpr std::size_t kKeysPerCall = 100; // set and removed together
  static constexpr std::size_t kKeyBytes = 128;
  static constexpr std::int64_t kKeysPerPlayer = 200;
  static constexpr std::int64_t kBytesPerPlayer = 1 << 20; // keys and values
};

/// Each login call, with the member that carries its id.
const Texts kLogins = {{"LoginWithAndroidDeviceID", "AndroidDeviceId"},
                       {"LoginWithIOSDeviceID", "DeviceId"},
                       {"LoginWithCustomID", "CustomId"}};

/// From the system's entropy, not the seeded generator: a ticket must not be guessable.
std::string NewSecret() {
  // The generator's range is a multiple of 16, so the remainder favours no digit. The 48 hex
  // digits make 192 bits.
  std::random_device entropy;
  std::string secret(48, '0');
  for (char& digit : secret) digit = "0123456789abcdef"[entropy() % 16];
  return secret;
}

// The fraction is cut off, so 59.9 gives "1970-01-01T00:00:59Z". That is 20 characters, well
// within the buffer.
std::string IsoTime(double unixSeconds) {
  const auto seconds = static_cast<std::time_t>(unixSeconds);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  return {text, std::strftime(text, sizeof text, "%FT%TZ", &parts)};
}

Json ToRecords(const Texts& texts) {
  Json records = Json::object();
  // The keys of a map are distinct already, and a look-up of each among those before would take time that
  // grows with the square of their number.
  auto& members = records.get_ref<Json::object_t&>();
  members.reserve(texts.size());
  for (const auto& [key, value] : texts) members.Container::emplace_back(key, Json{{"Value", value}});
  return records;
}

Json ParseBody(const std::string& body) {
  Require(body.size() <= kMaxRequestBytes, Reason::InvalidParams, "The request is too large");
  int members = 0;
  const auto limitDepth = [&members](int depth, Json::parse_event_t event, Json&) {
    Require(depth <= kMaxRequestDepth, Reason::InvalidParams, "The request is nested too deeply");
    // Only key events reach the increment, because the || stops at a true left side. The count
    // spans nested objects, and the refusal comes while parsing is still under way: the 1000th
    // member passes and the 1001st does not.
    Require(event != Json::parse_event_t::key || ++members <= kMaxRequestMembers, Reason::InvalidParams,
            "The request has too many members");
    return true;
  };
  // The last argument turns parse exceptions off. Malformed text then gives a discarded value,
  // which is not an object and is refused below just like an array or a number.
  Json parsed = Json::parse(body, limitDepth, false);
  Require(parsed.is_object(), Reason::InvalidParams, "The request is not a JSON object");
  return parsed;
}

Reply Envelope(const Json& envelope) {
  // Text that is not valid UTF-8, for example in an error message, gets replacement characters,
  // where the default handler would throw. Failure runs inside the catch blocks of Answer, and an
  // exception from there would escape to the caller. The envelope must hold a "code", as const
  // access can't add one.
  return {envelope["code"], envelope.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Reply Failure(Reason reason, const char* message) {
  const auto reply = [&](int code, const char* status, const char* error) {
    return Envelope({{"code", code},
                     {"status", status},
                     {"error", error},
                     {"errorCode", reason},
                     {"errorMessage", message}});
  };
  switch (reason) {
    case Reason::NotAuthenticated:
      return reply(401, "Unauthorized", "NotAuthenticated");
    case Reason::UnknownCall:
      return reply(404, "NotFound", "UnknownCall");
    case Reason::InternalError:
      return reply(500, "InternalServerError", "InternalError");
    // Reasons without a case of their own share 400; errorCode still tells them apart.
    default:
      return reply(400, "BadRequest", "InvalidRequest");
  }
}

/// What keeps the database from being written, in words a player can act on; SQLite's own otherwise.
std::string StorageCause(const SQLite::Exception& error, int systemError) {
  // Uses the extended code because the primary one is the same SQLITE_IOERR for a failed write as
  // for a failed read. For writes, the system's number then separates lack of room from other
  // causes.
  switch (error.getExtendedErrorCode()) {
    case SQLITE_FULL:
      return "The disk is full.";
    case SQLITE_IOERR_WRITE:
    case SQLITE_IOERR_FSYNC:
    case SQLITE_IOERR_TRUNCATE:
      if (systemError == ENOSPC || systemError == EDQUOT) return "The disk is full.";
      return "The file title.db could not be written to.";
    case SQLITE_READONLY_DBMOVED:
      return "The file title.db was removed from the data folder.";
    case SQLITE_READONLY:
    case SQLITE_READONLY_DIRECTORY:
    case SQLITE_CANTOPEN:
      return "The data folder cannot be written to.";
    default:
      return error.what();
  }
}

} // namespace

class LocalTitle::Service {
 public:
  // Members are initialised in the order they are declared, so the content is read before the
  // store opens or makes its file. If reading throws, no database is touched.
  Service(const std::string& path, const ContentReader& read, std::uint64_t seed)
      : content(read), store(path), random(seed) {}

  Json Answer(const Request& request) {
    // Parsed before the lock is taken, so a large or malformed body doesn't hold up other
    // requests.
    const Json body = ParseBody(request.body);
    const std::scoped_lock lock(mutex);
    Json data;
    // The data is returned only after the commit, so a client isn't told of a success that was not
    // stored.
    store.Transact([&] { data = Dispatch(request, Params(body)); });
    return data;
  }

  // Takes the lock itself, so it must not be called from code that already holds it: a std::mutex
  // can't be locked twice by one thread.
  int SystemError() {
    const std::scoped_lock lock(mutex);
    return store.SystemError();
  }

 private:
  Json Dispatch(const Request& request, const Params& params) {
    const std::string& call = request.call;
    // Logins come before the ticket check because they are what hands tickets out.
    if (const auto login = kLogins.find(call); login != kLogins.end()) return Login(login->second, params);

    const auto session = sessions.find(request.ticket);
    Require(session != sessions.end(), Reason::NotAuthenticated, "A valid login ticket is required");
    const std::int64_t player = session->second;
    if (call == "ExecuteCloudScript") return Execute(player, params, request.now);
    if (call == "GetCatalogItems") return Catalog(params);
    if (call == "GetUserInventory") return Inventory(store.Load(player));
    if (call == "GetPlayerTags") return PlayerTags(player, params);
    if (call == "GetUserData") return {{"Data", ToRecords(store.UserData(player))}};
    if (call == "GetUserReadOnlyData") return {{"Data", ToRecords(ReadOnlyRecords(store.Load(player)))}};
    if (call == "UpdateUserData") return UpdateUserData(player, params);
    if (call == "GetTitleData") return {{"Data", content.titleData}};
    if (call == "GetTitleNews") return {{"News", content.news}};
    if (call == "GetTime") return {{"Time", IsoTime(request.now)}};
    if (call == "ConsumeItem") return ConsumeItem(player, params);
    // Comes after the ticket check, so an unknown call without a valid ticket is answered with
    // 401, not 404.
    throw Refusal(Reason::UnknownCall, "No such call");
  }

  Json Login(const std::string& idMember, const Params& params) {
    const std::string id = params.Text(idMember.c_str());
    Require(!id.empty() && !params.Text("TitleId").empty(), Reason::InvalidParams, "An id is empty");
    // The member name is part of the login, so "CustomId:abc" and "DeviceId:abc" are two accounts.
    // HoldsAccountOf relies on the colon to cut the id out again.
    const std::string login = idMember + ":" + id;
    const std::optional<std::int64_t> known = store.FindAccount(login);
    Require(known || (params.Has("CreateAccount") && params.Flag("CreateAccount")), Reason::AccountNotFound,
            "Account not found");
    // A new row holds only the schema's defaults. Loading it gives an account with its id set,
    // which StartAfresh keeps while it fills in the rest.
    Account account = store.Load(known ? *known : store.AddAccount(login));
    if (!known) {
      account.StartAfresh(content);
      store.Save(account);
    }
    Json result = {{"PlayFabId", std::to_string(account.id)},
                   {"NewlyCreated", !known},
                   {"EntityToken", {{"EntityToken", NewSecret()}}}};
    if (params.Has("InfoRequestParameters")) {
      result["InfoResultPayload"] = CombinedInfo(account, params.Object("InfoRequestParameters"));
    }
    // Done last, so that a refusal while the payload is built leaves no session behind. Earlier
    // tickets of the same account stay valid.
    result["SessionTicket"] = sessions.emplace(NewSecret(), account.id).first->first;
    return result;
  }

  Json CombinedInfo(const Account& account, const Params& flags) {
    const auto wants = [&](const char* flag) { return flags.Has(flag) && flags.Flag(flag); };
    Json info = Json::object();
    if (wants("GetUserInventory")) info["UserInventory"] = InventoryToJson(account, content);
    if (wants("GetUserVirtualCurrency")) info["UserVirtualCurrency"] = account.balances;
    if (wants("GetUserData")) info["UserData"] = ToRecords(store.UserData(account.id));
    if (wants("GetUserReadOnlyData")) info["UserReadOnlyData"] = ToRecords(ReadOnlyRecords(account));
    if (wants("GetTitleData")) info["TitleData"] = content.titleData;
    return info;
  }

  Json Execute(std::int64_t player, const Params& params, double now) {
    static const Json kNoParameter = Json::object();
    const std::string name = params.Text("FunctionName");
    // Kept for the comparison below, so a function that changes nothing causes no write.
    const Account before = store.Load(player);
    Account account = before;
    Json result;
    try {
      const Params parameter =
          params.Has("FunctionParameter") ? params.Object("FunctionParameter") : Params(kNoParameter);
      const Json data = ServerFunctions(content, account, random, now).Run(name, parameter);
      if (account != before) store.Save(account);
      // User data lies outside Account, so saving the fresh account doesn't touch it and a reset
      // has to clear it separately.
      if (name == "ResetPlayerData") store.ClearUserData(player);
      result = {{"Success", true}, {"Data", data}, {"ErrorCode", 0}, {"Message", ""}};
    } catch (const Refusal& refusal) {
      // The call itself still succeeds with code 200, and the refusal shows as Success false. The
      // transaction commits, but the changed copy was not saved, so a function refused half-way
      // stores nothing. Other exceptions pass through and roll back.
      result = {
          {"Success", false}, {"Data", nullptr}, {"ErrorCode", refusal.reason}, {"Message", refusal.what()}};
    }
    return {{"FunctionName", name}, {"FunctionResult", result}};
  }

  Json Catalog(const Params& params) const {
    Require(!params.Has("CatalogVersion") || params.Text("CatalogVersion") == "default",
            Reason::InvalidParams, "No such catalogue");
    Json catalog = Json::array();
    for (const Product& product : content.catalog) {
      catalog.push_back({{"ItemId", product.id},
                         {"ItemClass", product.itemClass},
                         {"DisplayName", product.displayName},
                         {"Tags", product.tags},
                         {"CustomData", product.customData.dump()},
                         {"VirtualCurrencyPrices", product.prices}});
    }
    return {{"Catalog", catalog}};
  }

  Json Inventory(const Account& account) const {
    return {{"Inventory", InventoryToJson(account, content)}, {"VirtualCurrency", account.balances}};
  }

  /// Tags may mark a player for the title's staff, so a player reads only their own.
  Json PlayerTags(std::int64_t player, const Params& params) {
    const std::string playerId = params.Has("PlayFabId") ? params.Text("PlayFabId") : std::to_string(player);
    Require(playerId == std::to_string(player), Reason::NotAllowed, "Only the player's own tags can be read");
    std::vector<std::string> tags = store.Tags(player);
    // The tag "vip" read with the namespace "title" is given as "title.vip". For a player without
    // tags the namespace isn't looked at.
    for (std::string& tag : tags) tag = params.Text("Namespace") + "." + tag;
    return {{"PlayFabId", playerId}, {"Tags", tags}};
  }

  Json UpdateUserData(std::int64_t player, const Params& params) {
    using Limits = UserDataLimits;
    // One empty object stands in for a missing array as well as a missing object, since both uses
    // need only a size of 0 and nothing to iterate.
    static const Json kNone = Json::object();
    const Json& removed =
        params.Has("KeysToRemove") ? params.Member("KeysToRemove", Json::value_t::array) : kNone;
    const Json& data = params.Has("Data") ? params.Member("Data", Json::value_t::object) : kNone;
    Require(removed.size() + data.size() <= Limits::kKeysPerCall, Reason::DataLimitExceeded,
            "Too many keys in one call");
    const StoredSize before = store.UserDataSize(player);
    // Removals run first, so a key named in both lists ends up set. Changes go to the database at
    // once; if a later check refuses, the transaction in Answer undoes them all.
    for (const Json& key : removed) {
      Require(key.is_string(), Reason::InvalidParams, "A key is not text");
      store.RemoveUserData(player, key);
    }
    for (const auto& [key, value] : data.items()) {
      Require(!key.empty() && key.size() <= Limits::kKeyBytes, Reason::DataLimitExceeded,
              "A key is empty or too long");
      Require(value.is_string(), Reason::InvalidParams, "A value is not text");
      store.SetUserData(player, key, value);
    }
    // A player already over the limits may still shrink.
    const StoredSize after = store.UserDataSize(player);
    // With 230 keys stored, removing 10 passes, as 220 is within max(230, 200). With 190 stored,
    // adding 11 new ones gives 201, above max(190, 200), and is refused.
    Require(after.keys <= std::max(before.keys, Limits::kKeysPerPlayer), Reason::DataLimitExceeded,
            "The player keeps too many keys");
    Require(after.bytes <= std::max(before.bytes, Limits::kBytesPerPlayer), Reason::DataLimitExceeded,
            "The player keeps too much data");
    return Json::object();
  }

  Json ConsumeItem(std::int64_t player, const Params& params) {
    Account account = store.Load(player);
    Item& item = account.Instance(params.Text("ItemInstanceId"));
    const int count = params.Integer("ConsumeCount");
    Require(content.Get(item.itemId).HasTag("consumable"), Reason::InvalidParams,
            "The item is not consumable");
    Require(count > 0 && count <= item.uses, Reason::InvalidParams, "ConsumeCount is out of range");
    item.uses -= count;
    // The reply is built before Remove, which destroys the entry that item refers to. Consuming 3
    // of 3 uses reports 0 left and drops the item, along with any slot that named it.
    Json result = {{"ItemInstanceId", item.instanceId}, {"RemainingUses", item.uses}};
    if (item.uses == 0) account.Remove(item.instanceId);
    store.Save(account);
    return result;
  }

  const TitleContent content;
  AccountStore store;
  std::mt19937_64 random;
  std::map<std::string, std::int64_t> sessions; // ticket to account; never written to disk
  // Guards the store, the generator and the sessions; the content is const and is read without
  // change.
  std::mutex mutex;
};

LocalTitle::LocalTitle(const std::string& databasePath, const ContentReader& readContent, std::uint64_t seed)
    : service(std::make_unique<Service>(databasePath, readContent, seed)) {}

// Defined here, where Service is complete, because the unique_ptr must be able to delete it.
LocalTitle::~LocalTitle() = default;

bool LocalTitle::MayHoldAccounts(const std::string& databasePath) {
  return AccountStore::MayHoldAccounts(databasePath);
}

bool LocalTitle::HoldsAccountOf(const std::string& databasePath, const std::string& id) {
  return AccountStore::HoldsAccountOf(databasePath, id);
}

Reply LocalTitle::Answer(const Request& request) {
  try {
    return Envelope({{"code", 200}, {"status", "OK"}, {"data", service->Answer(request)}});
  } catch (const Refusal& refusal) {
    return Failure(refusal.reason, refusal.what());
  } catch (const SQLite::Exception& error) {
    // Must stand ahead of std::exception, from which SQLite::Exception derives. The service's lock
    // was released as the exception left it, so SystemError can take it again.
    return Failure(Reason::InternalError, StorageCause(error, service->SystemError()).c_str());
  } catch (const std::exception& error) {
    return Failure(Reason::InternalError, error.what());
  }
}

} // namespace Title
