/*
 * Records which challenges are done as a list of flags, and holds the weapon bundle being played
 * and the prize. The flags answer every question about progress and give the count; the bundle
 * supplies only the weapon's name.
 */
#pragma once

#include "backend/client/backend_events.h"
#include "core/events/framework_events.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Ferrowin {

class ISaveSystem;

/// Challenge levels that are all played with one weapon.
class ChallengeBundle : public Asset {
 public:
  std::string weapon;
  std::vector<Template> challenges;
  AUTHORED(ChallengeBundle, weapon, challenges)
};

struct ChallengePrize {
  enum class Type { Money, Vanity };
  BOOST_DESCRIBE_NESTED_ENUM(Type, Money, Vanity)

  Type type = Type::Money;
  std::string id;
  int value = 0;
  AUTHORED(ChallengePrize, type, id, value)
};

/// Keeps which challenges are done, in the save layer from the login on.
class ChallengeController : public Component {
 public:
  static constexpr const char* progressKey = "CHALLENGE_PROGRESS";
  /// The one created last.
  static Ref<ChallengeController>& instance();

  void OnChallengeCompleted(const OnChallengeLevelCompleted& event);
  void ResetChallengeProgress();
  int ChallengesCompleted() const;
  int ChallengeCount() const { return int(challengeCompleted.size()); }
  // The range check comes first because `operator[]` on a vector checks nothing; a bad index is
  // logged there and gives false.
  bool IsChallengeCompleted(int index) const { return HasChallenge(index) && challengeCompleted[index]; }
  // With ten flags and nine done, 9 == 10 is false. An empty list of flags would count as
  // completed.
  bool IsChallengeBundleCompleted() const { return ChallengesCompleted() == ChallengeCount(); }
  // Changes only the bundle; the flags stay as they are.
  void SetChallengeBundle(std::shared_ptr<ChallengeBundle> bundle) { currentBundle = std::move(bundle); }
  std::string ChallengeWeapon() const { return currentBundle ? currentBundle->weapon : ""; }
  const ChallengePrize& CurrentPrize() const { return currentPrize; }

 private:
  void OnCreate() override { instance() = this; }
  void OnStart() override;
  void OnLogin(const OnAuthentication& event);
  /// Logs an index that is out of range.
  bool HasChallenge(int index) const;
  void Store() const;

  ChallengePrize currentPrize;
  std::shared_ptr<ChallengeBundle> currentBundle;
  // Ten flags, all false at first. This size is what `ChallengeCount` reports.
  std::vector<bool> challengeCompleted = std::vector<bool>(10);
  ISaveSystem* saveSystem = nullptr;
  AUTHORED(ChallengeController, currentPrize)
};

} // namespace Ferrowin
