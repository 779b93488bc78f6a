#include "drive/monkey.h"

#include "drive/play.h"
#include "drive/targets.h"
#include "engine/base/random.h"
#include "engine/render/graphics.h"
#include "engine/timing/time.h"

namespace Drive {

void Monkey(Driver& driver, double seconds) {
  Random random = Random::Stream(uint64_t(Time::FrameCount()) + 100);
  const auto anywhere = [&] { return Vec2{random.Unit(), random.Unit()} * Vec2(Graphics::ScreenSize()); };

  for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
    const float choice = random.Unit();
    const std::vector<std::string> buttons = ButtonsInReach();
    if (HeroCanAim() && choice < 0.6f) {
      Shoot(driver, random.Range(-30.f, 210.f));
    } else if (!buttons.empty() && choice < 0.75f) {
      driver.Tap(Reach(buttons[random.Range(0, int(buttons.size()))]));
    } else if (const Vec2 pixel = anywhere(); choice < 0.9f) {
      driver.Tap(pixel);
    } else {
      driver.Drag(pixel, anywhere());
    }
    // Mostly hasty, since faults hide between a tap and its consequences; now and then patient enough to see a match end.
    driver.RunFor(std::pow(random.Unit(), 4) * 4);
  }
}

} // namespace Drive
