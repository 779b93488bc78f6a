#include "drive/monkey.h"

#include "drive/play.h"
#include "drive/targets.h"
#include "engine/base/random.h"
#include "engine/render/graphics.h"
#include "engine/timing/time.h"
#include "gameplay/levels/stage_solution.h"

namespace Drive {
namespace {

constexpr double kSecondsOfMischief = 30;
constexpr double kSecondsToFindTheWay = 90;

/// The beginnings of the names of buttons that lead towards play, the most direct first.
constexpr std::string_view kSignposts[] = {"Hint",  "Collect",   "Back",      "Claim", "Restart",
                                           "Close", "NextStage", "NextLevel", "Retry", "Exit",
                                           "Play",  "Mission",   "HomeTab",   "Menu",  "Settings"};

class Fidget {
 public:
  explicit Fidget(Driver& driver) : driver(driver) {}

  void ActAtRandom() {
    const float choice = random.Unit();
    const std::vector<std::string> buttons = ButtonsInReach();
    if (HeroCanAim() && choice < 0.75f) {
      // Some shots are good ones, or no mission would ever be won.
      Shoot(driver, choice < 0.3f ? RecordedSolution().angle : random.Range(-30.f, 210.f));
    } else if (!buttons.empty() && choice < 0.85f) {
      driver.Tap(Reach(OneOf(buttons)));
    } else if (const Vec2 pixel = Anywhere(); random.Unit() < 0.5f) {
      driver.Tap(pixel);
    } else {
      driver.Drag(pixel, Anywhere());
    }
    // Mostly hasty, since faults hide between a tap and its consequences; at times patient enough to see a
    // match end.
    driver.RunFor(std::pow(random.Unit(), 4) * 4);
  }

  void FindTheWayToAMission() {
    for (const double end = Time::RealNow() + kSecondsToFindTheWay; !driver.RunUntil(HeroCanAim, 1);) {
      if (Time::RealNow() > end) throw StepFailed("there is no way back to a mission");
      FollowASignpost();
    }
  }

 private:
  void FollowASignpost() {
    // The open missions may be scrolled out of view.
    const Vec2 screen = Graphics::ScreenSize();
    if (random.Unit() < 0.2f) return driver.Drag(screen * Vec2(0.5f, 0.8f), screen * Vec2(0.5f, 0.2f));
    const std::vector<std::string> buttons = ButtonsInReach();
    for (const std::string_view signpost : kSignposts) {
      std::vector<std::string> matching = buttons;
      std::erase_if(matching, [signpost](const std::string& name) { return !name.starts_with(signpost); });
      if (matching.empty()) continue;
      // Most plates of the level select are locked, but the first never is.
      return driver.Tap(Reach(random.Unit() < 0.5f ? matching.front() : OneOf(matching)));
    }
    driver.Tap(Anywhere()); // which closes a panel that has no button for it
  }

  Vec2 Anywhere() { return Vec2{random.Unit(), random.Unit()} * Vec2(Graphics::ScreenSize()); }
  const std::string& OneOf(const std::vector<std::string>& names) {
    return names[random.Range(0, int(names.size()))];
  }

  Driver& driver;
  Random random = Random::Stream(uint64_t(Time::FrameCount()) + 100);
};

} // namespace

void Monkey(Driver& driver, double seconds) {
  Fidget player(driver);
  double nextReturn = Time::RealNow() + kSecondsOfMischief;
  for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
    player.ActAtRandom();
    if (Time::RealNow() < nextReturn) continue;
    player.FindTheWayToAMission();
    nextReturn = Time::RealNow() + kSecondsOfMischief;
  }
}

} // namespace Drive
