#pragma once

#include "engine/scene/component.h"

namespace Ferrowin {

class PlayFabBackend;

/// Drives the box calls from the keyboard and logs the answers: Space lists the boxes, U starts the timer of
/// the authored one, P opens it.
class BackendTestBench : public Component {
 private:
  void OnStart() override;
  void OnFrame() override;
  void ListBoxes() const;

  int SlotIndex = 0;
  std::string ItemInstanceId;
  AUTHORED(BackendTestBench, SlotIndex, ItemInstanceId)

  Ref<PlayFabBackend> _backend;
};

} // namespace Ferrowin
