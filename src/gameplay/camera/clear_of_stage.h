#pragma once

#include "engine/scene/component.h"

namespace Ferrowin {

/// Marks a control that stands over the stage while it is played, such as a button of the HUD. The camera
/// frames each stage clear of every one, shown or not, so that a stage stays where it is when one comes; some
/// need only the characters kept clear.
class ClearOfStage : public Component {
 public:
  /// Every one in the scenes, shown or not.
  static std::vector<ClearOfStage*> All();
  /// In pixels from the bottom left.
  Rect Area() const;

  bool charactersOnly = false;

 private:
  AUTHORED(ClearOfStage, charactersOnly)
};

} // namespace Ferrowin
