#pragma once

#include "ui/framework/ui_screen.h"

namespace Ferrowin {

/// A hint that is given once. Any of its buttons marks its tutorial as seen.
class TutorialPopup : public UIScreen {
 public:
  /// Shows the popup of that name after half a second of real time, unless its scene has gone by then.
  static Routine Offer(std::string popupName);

  void Init() { Show(); }
  void OnClick(const std::string& id) override;

 protected:
  explicit TutorialPopup(const char* tutorialId) : tutorialId(tutorialId) {}

 private:
  const char* tutorialId;
};

/// Its tutorial is marked by winning the first mission, not by a tap.
struct AimingTutorialPopup : TutorialPopup {
  AimingTutorialPopup() : TutorialPopup(nullptr) {}
};

struct MissionSelectTutorialPopup : TutorialPopup {
  MissionSelectTutorialPopup();
};

struct WeaponTutorialPopup : TutorialPopup {
  WeaponTutorialPopup();
};

} // namespace Ferrowin
