#pragma once

#include "backend/data/item_records.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
class RectTransform;
} // namespace Engine

namespace Ferrowin {

class PlayerMaterialsApplier;

/// The hero's model in the menus and shops. It wears what is equipped or being tried on, turns under a swipe,
/// and changes nothing that is saved.
class PlayerShopPreview : public Component {
 public:
  struct WeaponKey {
    std::string id;
    Ref<SceneObject> _gameObject;
    AUTHORED(WeaponKey, id, _gameObject)
  };

  /// A swipe turns the model if it begins in the area, which may be absent.
  void Init(Ref<RectTransform> swipeRotationArea);
  void SelectPreviousWeapon() { StepWeapon(-1); }
  void SelectNextWeapon() { StepWeapon(1); }
  void SetCharacterWeapon(const Weapon& previewedWeapon, bool animate);
  void LoadWeapon();
  void ApplyOwnedCharacterSkins();
  void ResetRotation() { rotationElement->SetRotation({}); }
  void PlayPreviewAnimation();

  bool IsRotating() const { return _rotating; }
  /// Among the owned weapons; -1 for one that is not.
  int SelectedWeaponIndex() const { return _selectedWeaponIndex; }

 private:
  void OnFrame() override;

  void Connect();
  void Wear(const Skin& skin);
  void StepWeapon(int direction);
  void SelectWeaponByIndex();
  static void PlayWeaponSelectedSound();
  void OnCharacterClicked();

  Ref<Animator> animator;
  std::vector<WeaponKey> weapons;
  Ref<PlayerMaterialsApplier> playerMaterialsApplier;
  float swipeRotationSpeed = 0; // a swipe across the screen turns the model by this times pi/180 degrees
  Ref<SceneObject> rotationElement;
  AUTHORED(PlayerShopPreview, animator, weapons, playerMaterialsApplier, swipeRotationSpeed, rotationElement)

  int _selectedWeaponIndex = -1;
  Ref<RectTransform> _swipeRotationArea;
  Vec2 _startingPosition;
  bool _rotating = false;
  bool _isInitialized = false;
};

} // namespace Ferrowin
