/*
 * Checks how the backend treats a catalogue or inventory reply with a bad number, over the local
 * and the hosted transport. A table row names the call to spoil, the edit that spoils it, and the
 * reader that looks into the backend's cache afterwards. The test fetches through `Fetch`, then
 * compares the cached value and the growth of log counts. Rows share one backend and one log, so a
 * row has to leave the cache sound for the next.
 */
#include "backend/client/either_transport.h"

namespace Ferrowin {
namespace {

/// The catalogue and the inventory, which start-up asks for again until they come.
class StartUpReply : public EitherTransport {
 public:
  // A name other than "GetCatalogItems" fetches the inventory, so a mistyped call in a row would
  // not fail here.
  bool Fetch(const std::string& call) {
    if (call == "GetCatalogItems")
      return Await<PlayFabResponse<GetCatalogItemsResult>>([&](auto done) { backend->GetCatalog(done); })
          .Success;
    return Await<PlayFabResponse<GetUserInventoryResult>>([&](auto done) { backend->GetUserInventory(done); })
        .Success;
  }
  // Empty both when the catalogue has no shotgun and when the shotgun has no SC price. The default
  // iterator is a mere placeholder: without a shotgun, the `&&` stops before comparing it.
  std::optional<int> ShotgunPrice() const {
    const CatalogItem* shotgun = backend->GetCatalogItem("shotgun");
    const auto price = shotgun ? shotgun->VirtualCurrencyPrices.find("SC") : CountMap::const_iterator();
    return shotgun && price != shotgun->VirtualCurrencyPrices.end() ? std::optional(price->second)
                                                                    : std::nullopt;
  }
  std::optional<int> Coins() const {
    const auto coins = backend->VirtualCurrency.find("SC");
    return coins == backend->VirtualCurrency.end() ? std::nullopt : std::optional(coins->second);
  }
};

// Takes JSON, not an int, so that a row can also put text where the price belongs. Other items
// keep their prices.
std::function<void(Title::Json&)> PriceOfShotgun(Title::Json price) {
  return [price](Title::Json& reply) {
    for (Title::Json& item : reply["data"]["Catalog"])
      if (item["ItemId"] == "shotgun") item["VirtualCurrencyPrices"]["SC"] = price;
  };
}
std::function<void(Title::Json&)> Balance(Title::Json coins) {
  return [coins](Title::Json& reply) { reply["data"]["VirtualCurrency"]["SC"] = coins; };
}

INSTANTIATE_TEST_SUITE_P(Transports, StartUpReply, testing::Values("Local", "Hosted"),
                         [](auto& row) { return row.param; });

// As a login's: a reply spoilt on its way is refused, and one that every try of a start brings is what the
// title holds.
TEST_P(StartUpReply, ANumberOutOfRangeThatEveryTryOfAStartBringsIsTakenAtTheFifthAtTheNearestEnd) {
  ExpectError("[BACKEND]");
  LogIn();
  ASSERT_TRUE(Fetch("GetUserInventory"));
  struct Case {
    const char* name;
    const char* call;
    std::function<void(Title::Json&)> edit;
    // Must read the cache that `call` fills, or the checks compare a value that the spoilt reply
    // never touches.
    std::optional<int> (StartUpReply::*read)() const;
    // Empty means that the entry is gone from the cache, which differs from a price of 0.
    std::optional<int> taken;
    const char* said; // what the log says was taken
  };
  // 2147483648 is one above the largest 32-bit int, so it ends at 2147483647; 1.5 goes to 2, where
  // a plain cast would give 1.
  const Case cases[] = {
      {"a negative price", "GetCatalogItems", PriceOfShotgun(-5), &StartUpReply::ShotgunPrice, 0,
       "the shotgun price SC of -5 as 0"},
      {"a price that says no number", "GetCatalogItems", PriceOfShotgun("free"), &StartUpReply::ShotgunPrice,
       std::nullopt, R"(the shotgun price SC of "free" as none)"},
      {"a balance of 2^31", "GetUserInventory", Balance(2147483648), &StartUpReply::Coins, 2147483647,
       "the balance SC of 2147483648 as 2147483647"},
      {"a balance of 1.5", "GetUserInventory", Balance(1.5), &StartUpReply::Coins, 2,
       "the balance SC of 1.5 as 2"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const std::optional<int> sound = (this->*row.read)();
    ASSERT_TRUE(sound.has_value());
    SpoilEvery(row.call, row.edit);
    // The log keeps the lines of earlier rows, so counts are compared by their difference.
    const int errors = Logged(std::string(row.call) + ": Unreadable reply");
    // A sound reply between ends the refusals in a row.
    for (int tries = 1; tries < PlayFabBackend::kRefusalsBeforeTaken; ++tries) EXPECT_FALSE(Fetch(row.call));
    Mend(row.call);
    EXPECT_TRUE(Fetch(row.call));
    SpoilEvery(row.call, row.edit);
    for (int tries = 1; tries < PlayFabBackend::kRefusalsBeforeTaken; ++tries) EXPECT_FALSE(Fetch(row.call));
    // With a limit of 5 this is 4 refusals before the sound reply and 4 after it, 8 in all; the
    // sound one adds none.
    EXPECT_EQ(Logged(std::string(row.call) + ": Unreadable reply") - errors,
              2 * (PlayFabBackend::kRefusalsBeforeTaken - 1));
    EXPECT_EQ((this->*row.read)(), sound) << "a refused reply changes no cache";

    const std::string refused = fmt::format("The {} reply was refused {} times in a row: ", row.call,
                                            PlayFabBackend::kRefusalsBeforeTaken),
                      taken = fmt::format("It is the title's word, and is taken: {}.", row.said);
    const int refusedBefore = Logged(refused), takenBefore = Logged(taken);
    // Still spoilt, but this refusal would complete the row, so the fetch succeeds with the
    // adjusted value.
    EXPECT_TRUE(Fetch(row.call));
    EXPECT_EQ(Logged(refused) - refusedBefore, 1);
    EXPECT_EQ(Logged(taken) - takenBefore, 1) << taken;
    EXPECT_EQ((this->*row.read)(), row.taken);
    // Without this sound fetch the next row would start from the taken value, such as a price of
    // 0, and hold that as its `sound`.
    Mend(row.call);
    EXPECT_TRUE(Fetch(row.call));
    EXPECT_EQ((this->*row.read)(), sound);
  }
}

} // namespace
} // namespace Ferrowin
