/*
 * Sets up a new player record and keeps the worn parts in two forms that must agree: the named
 * fields, which are saved, and `_currentSkins`, which is not saved and answers `IsSkinSelected`.
 * `SetSelectedSkin` writes both. After a load, or after code that writes a field directly,
 * `UpdateCurrentSkins` must copy the fields into the map again.
 */
#include "backend/economy/inventory.h"

#include <algorithm>

#include "backend/data/weapons_config.h"

namespace Ferrowin {
namespace {

// The pointer to member lets one loop read or write the matching field of whichever record it runs
// on.
struct Slot {
  ItemTag tag;
  const char* key;
  std::string Inventory::*field;
  const char* basicPart;
};

// Lookups take the first row that matches, so each tag and key may stand here once. The row order
// is also the order of `WornSkins`.
constexpr Slot kSlots[] = {
    {ItemTag::EquippableHead, "currentHead", &Inventory::currentHead, "brix_basic_head"},
    {ItemTag::EquippableBody, "currentBody", &Inventory::currentBody, "brix_basic_body"},
    {ItemTag::EquippableLegs, "currentLegs", &Inventory::currentLegs, "brix_basic_legs"},
    {ItemTag::EquippableFeet, "currentFeet", &Inventory::currentFeet, "brix_basic_feet"},
    {ItemTag::EquippableFace, "currentFace", &Inventory::currentFace, "brix_basic_face"},
    {ItemTag::EquippableColor, "currentColor", &Inventory::currentColor, "brix_basic_color"},
    {ItemTag::EquippableEyes, "currentEyes", &Inventory::currentEyes, "brix_basic_eyes"},
    {ItemTag::EquippableHands, "currentHands", &Inventory::currentHands, "brix_basic_hands"},
    {ItemTag::EquippablePet, "currentPet", &Inventory::currentPet, "brix_basic_pet"},
    {ItemTag::EquippableVoice, "currentVoice", &Inventory::currentVoice, "brix_basic_voice"},
};

} // namespace

Inventory Inventory::Saved() { return UseFromSave<Inventory>().record.value_or(Inventory()); }

Inventory::Inventory() {
  // Must come first: the lists below are filled from the fields it sets, and would otherwise hold
  // empty ids.
  InitDefaulItems();
  ownedWeapons = {currentWeapon};
  ownedCharacters = {currentCharacter};
  unlockedSkins = WornSkins();
}

void Inventory::InitDefaulItems() {
  currentWeapon = WeaponsConfig::kStartingWeapon;
  currentCharacter = "brix_basic";
  for (const Slot& slot : kSlots) SetSelectedSkin(slot.tag, slot.basicPart);
}

bool Inventory::IsSkinSelected(const std::string& id) const {
  return std::ranges::count(_currentSkins | std::views::values, id) > 0;
}

// "currentHead" finds the row of `EquippableHead` and goes on by its tag; an unknown key changes
// nothing.
void Inventory::SetSelectedSkin(const std::string& key, const std::string& id) {
  const Slot* slot = std::ranges::find(kSlots, key, &Slot::key);
  if (slot != std::end(kSlots)) SetSelectedSkin(slot->tag, id);
}

void Inventory::SetSelectedSkin(ItemTag tag, const std::string& id) {
  const Slot* slot = std::ranges::find(kSlots, tag, &Slot::tag);
  // Assigns from right to left: the field first, then the map entry under the slot's key.
  if (slot != std::end(kSlots)) _currentSkins[slot->key] = this->*slot->field = id;
}

void Inventory::UpdateCurrentSkins() {
  for (const Slot& slot : kSlots) _currentSkins[slot.key] = this->*slot.field;
}

std::vector<std::string> Inventory::WornSkins() const {
  std::vector<std::string> ids;
  for (const Slot& slot : kSlots) ids.push_back(this->*slot.field);
  return ids;
}

bool Inventory::HasSeenTutorial(const std::string& tutorialId) const {
  return std::ranges::count(tutorialsSeen, tutorialId) > 0;
}

void Inventory::MarkTutorialSeen(const std::string& tutorialId) {
  if (!HasSeenTutorial(tutorialId)) tutorialsSeen.push_back(tutorialId);
}

void Inventory::OnDeserialized(const Value& json) {
  // Only a missing or null entry gets the four quiet tabs; a saved map is kept, even an empty one.
  if (const Value* saved = json.Find("shopNotifications"); !saved || saved->IsNull()) {
    shopNotifications = {{"weapons", false}, {"common", false}, {"rare", false}, {"epic", false}};
  }
  UpdateCurrentSkins();
}

} // namespace Ferrowin
