/*
 * Builds and skips the lose screen's intro, held in one shared tween. ClearScreen has to run
 * before Sequence, because the result tweens take the layout they find as the one to end in.
 */
#include "ui/screens/lose_screen_sequence.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "ui/screens/result_tweens.h"

namespace Ferrowin {

REGISTER_TYPE(LoseScreenSequence);

void LoseScreenSequence::ClearScreen() {
  tween.Complete(); // puts back what an intro that was left halfway had moved
  missionFailed->SetActive(false);
  navigationButtons->Object().SetActive(false);
  graphicContainer->Object().Parent()->SetActive(false);
}

void LoseScreenSequence::Sequence(std::function<void()> callback) {
  tween = Engine::Sequence(this)
              .AppendInterval(1)
              .Append(ResultTweens::Stamp(*missionFailed))
              .AppendInterval(0.25f)
              .Append(ResultTweens::OpenPanel(*graphicContainer, *navigationButtons, 1))
              .SetRealTime()
              .OnComplete(std::move(callback));
}

void LoseScreenSequence::OnFrame() {
  // Tests for a held pointer, so one already down when the intro starts skips it too.
  if (!tween.IsPlaying() || !Input::Pointer().held) return;
  Log::Info("SKIPPED");
  tween.Complete();
}

} // namespace Ferrowin
