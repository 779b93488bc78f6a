#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "services/debug/debug_options.h"

struct ImGuiContext;

namespace Engine {
class Overlay;
class Texture;
} // namespace Engine

namespace Ferrowin {

/// Shows the debug options over the game while F1 has it open. It outlives scene loads.
class DebugConsole : public Component {
 public:
  bool IsOpen() const { return shield->IsActiveSelf(); }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;
  void LayOut();
  void Paint(Overlay& overlay) const;

  Ref<SceneObject> shield; ///< Keeps the pointer from the game while the console is open.
  AUTHORED(DebugConsole, shield)

  std::vector<DebugOption> options;
  ImGuiContext* context = nullptr;
  std::shared_ptr<Texture> fontTexture;
};

} // namespace Ferrowin
