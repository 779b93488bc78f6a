/*
 * Plays the win animation as a chain of routines that wait for tweens handed to Play. Play records
 * each running tween in steps, so that a tap can complete them through CancelSequences; once
 * skipped is set, later tweens complete on the spot. ClearScreen has to run before a new Sequence,
 * to stop the old routines and bring moved elements back. While a loot box is on offer skipping is
 * off, and the run goes on only when the box is claimed.
 */
#include "ui/screens/win_screen_sequence.h"

#include <fmt/core.h>

#include "backend/client/backend_extensions.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/levels/level_manager.h"
#include "ui/screens/loot_box_visuals.h"
#include "ui/screens/result_tweens.h"

namespace Ferrowin {

namespace {

constexpr int kY = 1;

std::string Equals(int64_t amount) { return fmt::format(" = {}", amount); }

// Relative to the present angle: an object at 30 degrees turned by 60 ends at 90.
Tween Turn(SceneObject& object, float degrees, float seconds) {
  return Tweens::LocalRotate(object, {0, 0, EulerAngles(object.LocalRotation()).z + degrees}, seconds);
}

} // namespace

REGISTER_TYPE(WinScreenSequence);

// StatsSequence slides the total to the panel's height, so its own height is kept here and
// restored before each count.
void WinScreenSequence::OnStart() { _totalMoneyOrigPosition = totalMoneyContainer->LocalPosition().y; }

void WinScreenSequence::OnFrame() {
  if (_canSkipTween && Input::Pointer().pressed) CancelSequences();
}

void WinScreenSequence::CancelSequences() {
  // Set before the steps complete, so that a Play reached from one of their callbacks completes
  // its tween instead of recording it.
  skipped = true;
  // Completing runs callbacks; with the list swapped out first, nothing they do to steps disturbs
  // this loop.
  for (const Tween& step : std::exchange(steps, {})) step.Complete();
}

Until WinScreenSequence::Play(const Tween& step) {
  // skipped stays set until the next Sequence, so a tap during the banner also completes the stars
  // and the count. The RealSeconds pauses still take their time.
  skipped ? step.Complete() : steps.push_back(step);
  return step.Ended();
}

void WinScreenSequence::ClearScreen() {
  // The routines stop first, or completing their tweens would let them play on.
  StopAllRoutines();
  CancelSequences();
  // Brings a box that is flying out back to its rest height, which the next ShowLootBox reads from
  // where the box stands.
  claim.Complete();
  // Hiding comes after the completions, because their callbacks show things: a completed rise
  // offers its box.
  ShowBox(false);
  for (const auto& part : {textContainer, missionComplete, campaignComplete, starContainer})
    part->SetActive(false);
  for (const auto& star : stars) star->SetActive(false);
  navigationButtons->Object().SetActive(false);
  graphicContainer->Object().Parent()->SetActive(false);
}

// Takes the data by value, since the routine runs on after the event that brought it has been
// handled.
Routine WinScreenSequence::Sequence(OnLevelCompleteDataReceived data) {
  // ClearScreen leaves this set; without the reset the whole run would complete at once.
  skipped = false;
  co_await ShowMissionComplete();
  co_await ShowLootBoxes(data.Response.LootBoxes);
  std::vector<RoutineHandle> together;
  together.push_back(StartRoutine(DisplayStarsSequence(data.Response.Rating)));
  together.push_back(StartRoutine(DisplayButtonsSequence()));
  co_await FirstOf(together);
  co_await StatsSequence(data.Response);
}

Routine WinScreenSequence::ShowMissionComplete() {
  _canSkipTween = true;
  int episode = 0, mission = 0;
  // A next mission with index 0 opens a new episode, so the one just won ended its campaign. Next
  // at episode 0, mission 4 stamps the mission banner; next at episode 1, mission 0, or no next at
  // all, the campaign banner.
  const bool episodeGoesOn = LevelManager::instance()->GetNextMission(episode, mission) && mission != 0;
  co_await Play(ResultTweens::Stamp(episodeGoesOn ? *missionComplete : *campaignComplete));
}

Routine WinScreenSequence::ShowLootBoxes(std::vector<ItemInstance> responseLootBoxes) {
  if (responseLootBoxes.empty()) co_await RealSeconds(0.25);
  for (const ItemInstance& box : responseLootBoxes) {
    const ItemRarity rarity = BackendExtensions::GetCombinedCustomData(box).Rarity;
    co_await ShowLootBox(rarity);
    co_await RealSeconds(0.5);
  }
}

Routine WinScreenSequence::ShowLootBox(ItemRarity itemRarity) {
  const float restY = lootBox->AnchoredPosition().y;
  const float belowScreen = 2 * RectTransform::AreaOf(Object()).min.y;
  Ref(lootBox->GetComponent<LootBoxSprite>())->SetLootBoxAppearance(itemRarity);
  const Engine::Sequence rise(this);
  // The move of no length puts the box below the screen before OfferLootBox shows it. The offer
  // hangs on this move and not on the rise, so the box can be claimed while it is still coming up.
  rise.Append(Tweens::AnchoredMoveAxis(*lootBox, kY, belowScreen, 0).OnComplete([this, restY] {
    OfferLootBox(restY);
  }));
  rise.Append(Tweens::AnchoredMoveAxis(*lootBox, kY, restY, 0.75f).SetEase(Ease::OutExpo));
  // An earlier skip completes the rise at once, but the offer is still made, and the loop below
  // waits until the box is hidden again.
  co_await Play(rise);
  while (lootBox->Object().IsActiveSelf()) co_await NextFrame();
  _canSkipTween = true;
}

void WinScreenSequence::OfferLootBox(float restY) {
  // A press on the claim button is also a tap to OnFrame, which would otherwise skip the rest of
  // the run.
  _canSkipTween = false;
  ShowBox(true);
  ShowBackgroundRays();
  claimLootBoxButton->interactable = true;
  // The handler of the box before is still there; without this a second box would be claimed twice
  // by one click.
  claimLootBoxButton->clicked.Clear();
  claimLootBoxButton->clicked.Add(this, [this, restY] { ClaimLootBox(restY); });
}

void WinScreenSequence::ClaimLootBox(float restY) {
  claimLootBoxButton->interactable = false;
  // Killed and not completed, which would make the box jump to its rest height before it flies
  // out.
  for (const Tween& rise : std::exchange(steps, {})) rise.Kill(); // a quick claim takes over from it
  const float aboveScreen = restY + RectTransform::AreaOf(Object()).Height();
  // Growth begun by ShowBackgroundRays would work against the shrinking below.
  Tweens::KillAll(backgroundRays);
  Tweens::Scale(*backgroundRays, 0, 0.5f);
  // The box is hidden before it jumps back to restY, so the return isn't seen. Hiding it also ends
  // the wait in ShowLootBox.
  claim = Engine::Sequence(this)
              .Append(Tweens::AnchoredMoveAxis(*lootBox, kY, aboveScreen, 0.75f)
                          .SetEase(Ease::InBack)
                          .OnComplete([this] { ShowBox(false); }))
              .Append(Tweens::AnchoredMoveAxis(*lootBox, kY, restY, 0));
}

void WinScreenSequence::ShowBox(bool show) {
  lootBox->Object().SetActive(show);
  claimLootBoxButton->Object().SetActive(show);
  backgroundRays->SetActive(show);
  for (const auto& sparkle : sparkles) sparkle->SetActive(show);
}

void WinScreenSequence::ShowBackgroundRays() {
  backgroundRays->SetLocalScale(Vec3(0));
  Turn(*backgroundRays, 60, rayRotationDuration);
  Tweens::Scale(*backgroundRays, 1, rayScaleDuration).SetDelay(rayScaleDelayDuration);
}

Routine WinScreenSequence::DisplayStarsSequence(int rating) {
  const Engine::Sequence sequence(this);
  sequence.Append(Tweens::Scale(*splash, 0, 0).OnComplete([this] { starContainer->SetActive(true); }));
  const int earned = rating <= int(stars.size()) ? rating : 0;
  for (int star = 0; star < earned; ++star) AppendStar(sequence, star);
  if (earned <= 0) sequence.AppendInterval(0.25f);
  co_await Play(sequence);
}

// Adds half a second for each star, so three take 1.5 s. In the first 0.25 s the star shrinks from
// triple size while the splash grows, 0.15 s after a delay of 0.1 s. In the second the splash
// goes, slowly at first: halfway its ease is at 0.5^5, about 0.03.
void WinScreenSequence::AppendStar(const Engine::Sequence& sequence, int index) {
  SceneObject& star = *stars[index];
  // Read while the sequence is being built, before its first tween triples the size.
  const Vec3 scale = star.LocalScale();
  sequence.Append(Tweens::Scale(star, 3.f * scale, 0))
      .Append(
          Tweens::Move(*splash, star.Parent()->Position(), 0).OnComplete([&star] { star.SetActive(true); }))
      .Append(Tweens::Scale(star, scale, 0.25f).SetEase(Ease::OutExpo).OnStart([this] {
        Turn(*splash, 20, 0.75f);
      }))
      .Join(Tweens::Scale(*splash, 1, 0.15f).SetEase(Ease::OutExpo).SetDelay(0.1f))
      .Append(Tweens::Scale(*splash, 0, 0.25f).SetEase([](float t) { return std::pow(t, 5.f); }));
}

Routine WinScreenSequence::DisplayButtonsSequence() {
  co_await Play(ResultTweens::OpenPanel(*graphicContainer, *navigationButtons, 0.5f));
}

Routine WinScreenSequence::StatsSequence(LevelCompleteResponse response) {
  if (!FWGame::current()) co_return; // another mission is already loading
  textContainer->SetActive(true);
  totalMoneyContainer->SetActive(false);
  statContainer->SetActive(false);

  const Engine::Sequence sequence(this);
  sequence.Append(
      Tweens::LocalMoveAxis(*totalMoneyContainer, kY, _totalMoneyOrigPosition, 0).OnComplete([this] {
        // Reset when the sequence plays, as ChangeStat's additions are made then too.
        ShowTotal("TOTAL COINS", _totalMoney = 0);
        totalMoneyContainer->SetActive(true);
      }));
  sequence.AppendInterval(0.25f);
  CountMap& coins = response.RewardMoneyDetail;
  // The captions are made now, so the animation needs no FWGame later and may outlive the stage.
  ChangeStat(sequence, coins["Kills"], "ENEMY KILL x " + std::to_string(FWGame::current()->EnemyCount()),
             true);
  ChangeStat(sequence, coins["Props"], "COLLATERAL x " + std::to_string(FWGame::current()->props), false);
  ChangeStat(sequence, coins["Rating"], "OBJECTIVE ", false);

  const auto hideStat = [this] { statContainer->SetActive(false); };
  sequence.Append(Tweens::MoveAxis(*totalMoneyContainer, kY, graphicContainer->Object().Position().y, 0.5f)
                      .OnStart(hideStat));
  // The last figure comes from the reply and not from the rows: rows of 30 and 20 with Money at 60
  // end on 60.
  sequence.AppendInterval(0.25f).OnComplete([this, hideStat, money = response.Money] {
    hideStat();
    totalMoneyValue->text = Equals(money);
  });
  co_await Play(sequence);
}

void WinScreenSequence::ChangeStat(const Engine::Sequence& sequence, int sum, const std::string& text,
                                   bool first) {
  if (sum <= 0) return;
  // Reads _totalMoney as it plays, when the rows before have been added. With 30 there and a sum
  // of 20, the total runs from 30 to 50, and only then does _totalMoney become 50.
  const auto count = [this](int counted) {
    statValue->text = Equals(counted);
    ShowTotal("TOTAL MONEY", _totalMoney + counted);
  };
  sequence
      .Append(Tweens::PunchScale(*statContainer, Vec3(first ? 0 : -0.25f), 0.1f).OnStart([this, text] {
        statContainer->SetActive(true);
        statText->text = text;
        statValue->text = Equals(0);
      }))
      .Append(Tweens::To(
                  this, [] { return 0; }, count, sum, 1)
                  .OnComplete([this, sum] { _totalMoney += sum; }))
      .Append(Tweens::PunchScale(*statContainer, Vec3(0.1f), 0.25f))
      .AppendInterval(0.5f);
}

void WinScreenSequence::ShowTotal(const char* caption, int64_t total) {
  totalMoneyText->text = caption;
  totalMoneyValue->text = Equals(total);
}

} // namespace Ferrowin
