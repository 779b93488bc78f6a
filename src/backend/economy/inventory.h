#pragma once

#include "backend/client/item_kinds.h"
#include "core/save/use_from_save.h"

namespace Ferrowin {

/// The saved player record, apart from the items that the title grants. Reach it through
/// `UseFromSave<Inventory>()`, which always gives a record once there is a save layer.
struct Inventory {
  static constexpr bool kRenewedWhenUnreadable = true;

  Inventory();

  /// A copy of the saved record, to read; a new record's values while there is no save layer. To change the
  /// record, use `UseFromSave`.
  static Inventory Saved();

  /// Takes up the starting weapon and character, and puts on the basic parts.
  void InitDefaulItems();
  /// As of the last load, `SetSelectedSkin` or `UpdateCurrentSkins`.
  bool IsSkinSelected(const std::string& id) const;
  /// `key` names a current-part field: "currentHead".
  void SetSelectedSkin(const std::string& key, const std::string& id);
  /// Does nothing for a tag that is no slot.
  void SetSelectedSkin(ItemTag tag, const std::string& id);
  void UpdateCurrentSkins();
  /// The ten current parts.
  std::vector<std::string> WornSkins() const;
  bool HasSeenTutorial(const std::string& tutorialId) const;
  void MarkTutorialSeen(const std::string& tutorialId);
  void OnDeserialized(const Value& json);

  int64_t money = 0;         ///< This record's own wallet, not the title's "SC".
  int64_t titlePayments = 0; ///< How much of what the title has paid into the wallet `money` holds.
  std::vector<std::string> ownedWeapons;
  std::vector<std::string> ownedCharacters;
  std::optional<std::vector<std::string>> unlockedCharacters;
  std::vector<std::string> unlockedSkins; ///< The parts that the skin shop offers.
  std::vector<std::string> tutorialsSeen;
  std::map<std::string, int> watchedAds;         ///< By skin id.
  std::map<std::string, bool> shopNotifications; ///< By lower-case tab name.
  std::string currentWeapon, currentCharacter;
  std::string currentHead, currentBody, currentLegs, currentFace, currentEyes;
  std::string currentColor, currentPet, currentVoice, currentHands, currentFeet;
  JSON_FIELDS(Inventory, money, ownedWeapons, ownedCharacters, unlockedCharacters, unlockedSkins,
              tutorialsSeen, watchedAds, shopNotifications, currentWeapon, currentCharacter, currentHead,
              currentBody, currentLegs, currentFace, currentEyes, currentColor, currentPet, currentVoice,
              currentHands, currentFeet, titlePayments)

 private:
  std::map<std::string, std::string> _currentSkins;
};

} // namespace Ferrowin
