/*
 * Carries out the debug buttons that edit the saved inventory or change the stored level.
 * Inventory edits share one helper that fetches the record, applies the edit and saves it. Level
 * changes are stored before the scene is loaded, so that the new scene can read them.
 */
#include "services/debug/debug_ui.h"

#include <algorithm>

#include "backend/economy/inventory.h"
#include "core/save/persistent_state.h"
#include "engine/render/graphics.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"

namespace Ferrowin {
namespace {

// Without a saved inventory, the edit is not run and nothing is saved.
void EditInventory(const std::function<void(Inventory&)>& edit) {
  auto [inventory, save] = UseFromSave<Inventory>();
  if (!inventory) return;
  edit(*inventory);
  save(*inventory);
}

} // namespace

REGISTER_TYPE(ShakeDetector);
REGISTER_TYPE(FWDebugKeyListener);
REGISTER_TYPE(DebugUI, ResetProgress, NextLevel, PreviousLevel, Reload, AddMoney, AddWeapons);

// Where the canvas reports no safe area, the whole screen counts as safe.
Rect QXUtils::SafeAreaDebugScreen::safeArea() {
  return Canvas::safeArea().value_or(Rect{{}, Graphics::ScreenSize()});
}

void DebugUI::OnCreate() {
  if (debugCanvas) debugCanvas->SetEnabled(false);
}

void DebugUI::ResetProgress() {
  EditInventory([](Inventory& inventory) {
    inventory.money = 500;
    inventory.currentWeapon = WeaponsConfig::kStartingWeapon;
  });
  // The displayed number starts at 1 while the stored level starts at 0, so a reset sets both.
  PersistentState::DisplayedLevel.Set(1);
  GoToLevel(0);
}

void DebugUI::NextLevel() { GoToLevel(PersistentState::Level() + 1); }

void DebugUI::PreviousLevel() { GoToLevel(PersistentState::Level() - 1); }

void DebugUI::GoToLevel(int level) {
  PersistentState::Level.Set(level);
  Reload();
}

void DebugUI::Reload() { Scenes::Load(gameLevelIndex); }

void DebugUI::AddMoney() {
  EditInventory([](Inventory& inventory) { inventory.money += 5000; });
}

void DebugUI::AddWeapons() {
  if (!weaponsConfig) return;
  EditInventory([this](Inventory& inventory) {
    for (const Weapon& weapon : weaponsConfig->weapons) {
      // Skips weapons already owned, so a second press adds no duplicates.
      if (std::ranges::count(inventory.ownedWeapons, weapon.id) == 0)
        inventory.ownedWeapons.push_back(weapon.id);
    }
  });
}

} // namespace Ferrowin
