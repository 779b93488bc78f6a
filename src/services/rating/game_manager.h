#pragma once

#include "engine/scene/component.h"

namespace Ferrowin {

class RateGame;

/// Counts the openings of its scene for the rating prompt. The prompt stays off while the settings name
/// neither a store nor a mail server, since no answer could go anywhere; the openings are counted all the
/// same.
class GameManager : public Component {
 public:
  void Init();

 private:
  void OnStart() override;

  Ref<RateGame> rateGame;
  AUTHORED(GameManager, rateGame)
};

} // namespace Ferrowin
