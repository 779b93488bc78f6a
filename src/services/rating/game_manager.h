#pragma once

#include "engine/scene/component.h"

namespace Ferrowin {

class RateGame;

/// Counts the openings of its scene for the rating prompt. It stays off while the settings name neither a
/// store nor a mail server, since no answer could go anywhere.
class GameManager : public Component {
 public:
  void Init();

 private:
  void OnStart() override;

  Ref<RateGame> rateGame;
  AUTHORED(GameManager, rateGame)
};

} // namespace Ferrowin
