#pragma once

#include "backend/data/weapons_config.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Engine {
class Button;
class GridLayoutGroup;
class Label;
class UIButton;
class UIImage;
} // namespace Engine

namespace Ferrowin {

/// One weapon in the HUD's weapon menu.
class InGameWeaponButton : public Component {
 public:
  void Initialize(const Weapon& weapon, std::function<void(const Weapon&)> callback, bool selected);

 private:
  Ref<UIButton> _button;
  Ref<UIImage> _image;
  AUTHORED(InGameWeaponButton, _button, _image)
};

/// The HUD's menu for changing weapons, there for a player who owns more than one. Its first child is the
/// panel. While that is open the hero can't aim, but time runs on.
class InGameWeaponInventory : public Component {
 public:
  /// Opens or closes the panel.
  void DisplayContainer();
  void SetWeapon(const Weapon& weapon);
  void DeactivateWeaponInventory();
  void TriggerActivateWeaponButton();

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override { Close(); }

  void OnLevelLoaded();
  void Close();
  /// From the record, since the shops change it too.
  void ReadCurrentWeapon();
  void MakeButtons();
  void UpdateGridAttributes();

  Template hudWeaponButton;
  Ref<Button> activateButton;
  Ref<Label> weaponName;
  Ref<UIImage> weaponIcon;
  Ref<GridLayoutGroup> gridLayoutGroup;
  float singleItemPosX = 220;       // the panel's place with one column
  float multipleItemsPadding = 130; // and what each further column adds
  AUTHORED(InGameWeaponInventory, hudWeaponButton, activateButton, weaponName, weaponIcon, gridLayoutGroup,
           singleItemPosX, multipleItemsPadding)

  Ref<SceneObject> _container;
  std::vector<Ref<SceneObject>> buttons;
  const WeaponsConfig* _weaponsConfig = nullptr;
  std::string currentWeapon;
  bool _show = false;
  bool _initialized = false;
};

} // namespace Ferrowin
