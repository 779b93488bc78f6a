#pragma once

#include <boost/describe/enum.hpp>

#include <map>
#include <string>

namespace Ferrowin {

/// A cache of the backend client has changed. `OnDataLoaded` is sent once, when the game may start;
/// `OnStartUpDataFailed` each time a reply that it waits for fails.
BOOST_DEFINE_ENUM_CLASS(BackendEvents, OnCatalogUpdated, OnInventoryUpdated, OnPlayerTagsUpdated,
                        OnCharacterUpdated, OnDataLoaded, OnStartUpDataFailed)

struct OnAuthentication {
  bool Success = false;
};

struct OnPurchase {
  bool Success = false;
  std::string ItemId; ///< Empty for an item that is not in the catalogue.
};

struct OnLevelRatingsUpdated {
  std::map<std::string, int> Ratings;
};

/// An upload of the save has ended; also sent, with false, when there was nothing to upload.
struct OnCloudSave {
  bool Success = false;
};

} // namespace Ferrowin
