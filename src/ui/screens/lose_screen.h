#pragma once

#include "backend/data/item_records.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "ui/framework/ui_screen.h"
#include "ui/screens/lose_screen_sequence.h"

namespace Ferrowin {

/// Shown when a stage is lost. The one for running out of shots also sells a reload.
class LoseScreen : public UIScreen {
 public:
  void Show() override;
  /// Also pops the screen, if it is the router's top one.
  void Hide() override;
  void OnClick(const std::string& id) override;

  void InitializeCatalogItems();
  void RefreshReloadButtonData();
  void Reload();
  void TipText();

 private:
  void OnEnable() override;
  void OnReloadAnswered(bool success);
  bool CanAffordReload() const;

  bool outOfAmmo = false;
  Ref<LoseScreenSequence> loseScreenSequence;
  std::string tip; ///< The key of its text.
  Ref<Label> tipText;
  Ref<SceneObject> tipBox;
  Ref<Button> reloadButton;
  Ref<Label> reloadButtonAmount;
  Ref<UIImage> reloadButtonIcon;
  std::shared_ptr<Sprite> reloadButtonIconSoftCurrency;
  std::shared_ptr<Sprite> reloadButtonIconHardCurrency;
  AUTHORED(LoseScreen, outOfAmmo, loseScreenSequence, tip, tipText, tipBox, reloadButton, reloadButtonAmount,
           reloadButtonIcon, reloadButtonIconSoftCurrency, reloadButtonIconHardCurrency)

  PowerupItem _powerupItem; ///< The offer as last read; without an id there is none.
  bool buying = false;
};

} // namespace Ferrowin
