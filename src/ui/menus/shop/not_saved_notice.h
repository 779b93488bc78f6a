#pragma once

#include "engine/canvas/label.h"

namespace Ferrowin {

/// Over a shop that spends the saved wallet: says so while the record with what was bought and paid has not
/// reached the title, as NOT SAVED does for a win, with the title's cause. The autosave keeps trying, and the
/// notice goes once an upload has carried the record.
class NotSavedNotice : public Component {
 private:
  void OnCreate() override;
  void OnEnable() override;
  void Refresh();

  Ref<SceneObject> notice;
  Ref<Label> reason;
  AUTHORED(NotSavedNotice, notice, reason)
};

} // namespace Ferrowin
