/*
 * Presents a daily loot box in a popup. Present shows the popup and hands over to Init, which
 * hides the parts and starts the sequence: the box rises from below while the rays light up behind
 * it. The close button appears only when the sequence completes, so it can't cut the entrance
 * short.
 */
#include "ui/menus/loot/daily_reward_popup.h"

#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/registry.h"
#include "engine/views/ui_popup.h"
#include "gameplay/levels/fw_game.h"
#include "ui/screens/loot_box_visuals.h"

namespace Ferrowin {

REGISTER_TYPE(DailyRewardPopup, DelayedOnShopScreenRequest);

// False means that nothing was presented: a mission is running, there is no popup to be had, or it
// lacks this component.
bool DailyRewardPopup::Present(ItemRarity rarity) {
  // A slow reply may find the player in a mission; the box is theirs all the same, and is shown later.
  UIPopup* popup = FWGame::current() ? nullptr : UIPopup::GetPopup("DailyRewardPopup");
  if (!popup) return false;
  auto* reward = popup->GetComponent<DailyRewardPopup>();
  if (!reward) {
    Log::Error("[DailyRewardPopup] The popup DailyRewardPopup has no DailyRewardPopup");
    return false;
  }
  popup->Show(true);
  reward->Init(*popup, rarity);
  return true;
}

void DailyRewardPopup::Init(UIPopup& popup, ItemRarity rarity) {
  _rarity = rarity;
  ClearScreen();
  RunSequence();
  closeButton->clicked.Add(this, [this, &popup] {
    StartRoutine(WaitAndPress());
    popup.Hide();
  });
}

void DailyRewardPopup::ClearScreen() {
  closeButton->Object().SetActive(false);
  lootBox->SetActive(false);
  backgroundRays->SetActive(false);
  for (const Ref<SceneObject>& sparkle : sparkles) sparkle->SetActive(false);
}

void DailyRewardPopup::RunSequence() {
  // Read before anything moves, since the place the box has in the popup is where it must come to
  // rest.
  const float endHeight = lootBox->LocalPosition().y;
  // An area that reaches from -960 to 960 gives -1920, well under its lower edge.
  const float belowTheScreen = 2 * RectTransform::AreaOf(Object()).min.y;
  _sequence = Sequence(this);
  // The first move takes no time and is made while the box is still inactive, so the jump to the
  // start isn't seen.
  _sequence
      .Append(Tweens::LocalMoveAxis(*lootBox, 1, belowTheScreen, 0)
                  .OnStart([this] {
                    // Before the box is seen, so that the wrong one never is.
                    if (auto* sprite = lootBox->GetComponent<LootBoxSprite>())
                      sprite->SetLootBoxAppearance(_rarity);
                  })
                  .OnComplete([this] { lootBox->SetActive(true); }))
      .Append(Tweens::LocalMoveAxis(*lootBox, 1, endHeight, 0.5f).SetEase(Ease::OutExpo).OnStart([this] {
        LightRays();
      }))
      .OnComplete([this] { closeButton->Object().SetActive(true); });
}

// These tweens run beside the sequence, so the close button doesn't wait for the 3.5 seconds of
// turning. The rays start at no size and grow after 0.5 seconds, just as the box finishes its
// rise.
void DailyRewardPopup::LightRays() {
  backgroundRays->SetLocalScale({});
  backgroundRays->SetActive(true);
  Tweens::LocalRotate(*backgroundRays, EulerAngles(backgroundRays->LocalRotation()) + Vec3(0, 0, 60), 3.5f);
  Tweens::Scale(*backgroundRays, 1, 1).SetDelay(0.5f);
}

// Waiting for the end of the frame keeps the button active while its own click is still being
// handled.
Routine DailyRewardPopup::WaitAndPress() {
  co_await EndOfFrame();
  closeButton->Object().SetActive(false);
}

} // namespace Ferrowin
