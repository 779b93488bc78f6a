/*
 * Covers the services between the game and the device: vibration, sound, session counting, the
 * intro and translated texts. Most react to events on the bus the fixture registers and keep their
 * settings in its store. Building a second service over the same store shows what a restart would
 * find. Calls that would reach Java or the speakers are recorded in heard instead.
 */
#include <gmock/gmock.h>

#include "core/device/java_bridge.h"
#include "core/device/localization_manager.h"
#include "core/device/native_plugin.h"
#include "core/device/session_tracker.h"
#include "core/device/sound_manager.h"
#include "core/events/event_manager.h"
#include "core/save/save_system_json.h"
#include "core/services/service_locator.h"
#include "engine/audio/audio.h"
#include "engine/canvas/label.h"
#include "support/environment.h"
#include "support/scene_test.h"

namespace Ferrowin {
namespace {

using testing::ElementsAre;

class Device : public SceneTest {
 protected:
  Device() { RegisterService<IEventManager>(std::make_shared<EventManager>()); }

  SaveSystemJson store;
  std::vector<std::string> heard;
};

TEST_F(Device, ImpactsShareACooldownThatNotificationsIgnore) {
  auto& methods = JavaBridge::FindClass("com.corvanta.corvantanative.HapticActivityListener")->methods;
  // The fake Java methods are in place before the plugin is made, so it finds a device that
  // supports haptics.
  methods["hapticSupported"] = [](const auto&) { return true; };
  methods["vibrate"] = [&](const Value::List& arguments) { return heard.emplace_back(ToJson(arguments)); };
  const NativePlugin plugin(Bus(), store, true);

  plugin.HapticImpact(HapticImpactFeedback::Heavy);
  RunFor(0.05);
  // Comes 0.05 s after the first heavy impact, inside the cooldown, and is dropped: [150,255] is
  // heard once. Of the six calls three reach Java.
  plugin.HapticImpact(HapticImpactFeedback::Heavy);
  plugin.HapticSelection();
  plugin.HapticNotification(HapticNotificationFeedback::Success);
  RunFor(0.2);
  plugin.HapticImpact(HapticImpactFeedback::Light);
  // Switches vibration off and saves that, so the error notification after it stays silent.
  Bus().SendEnum(GenericSettingsEvents::VibrationToggleRequest);
  plugin.HapticNotification(HapticNotificationFeedback::Error);
  EXPECT_THAT(heard, ElementsAre("[150,255]", "[10,85]", "[50,10]"));
  // The saved setting wins over the true passed in.
  EXPECT_FALSE(NativePlugin(Bus(), store, true).HapticsEnabled);
}

TEST_F(Device, SoundsFollowTheSavedSetting) {
  SoundManager sounds(Bus(), store, true);
  Audio::Started().Add(sounds, [&](std::string_view name) { heard.emplace_back(name); });
  // The first pass plays with sound on and ends by switching it off; the second repeats the same
  // triggers and must add nothing, which leaves three names.
  for (int pass = 0; pass < 2; ++pass) {
    Bus().Send(OnGameLoaded{});
    Bus().SendEnum(FerrowinEvents::ON_AMMO_RELOADED);
    sounds.PlaySound("boom");
    if (pass == 0) Bus().SendEnum(GenericSettingsEvents::SoundToggleRequest);
  }
  EXPECT_THAT(heard, ElementsAre("Frontend Music", "Weapon Selected", "boom"));
  EXPECT_TRUE(Audio::IsMuted(Audio::Group::Interface));
  EXPECT_FALSE(SoundManager(Bus(), store, true).Enabled());
}

TEST_F(Device, SessionsAreCountedAndTheInstallTimeStays) {
  const SessionTracker first(store);
  // Moves the calendar, so an install time written again by the second session would differ.
  Time::SkipCalendar(100);
  const SessionTracker second(store);
  EXPECT_EQ(second.SessionNumber(), 2);
  EXPECT_EQ(second.InstallTime(), first.InstallTime());
  // A count that isn't a number is treated as missing, and counting starts over at 1.
  store.SetValue("sessionNumber", "many");
  EXPECT_EQ(SessionTracker(store).SessionNumber(), 1);
}

TEST_F(Device, TheIntroHandsOverWhenItEndsOrAtTheLatestAfterFiveSeconds) {
  // A clip of 3 s hands over when it ends, one of 8 s is cut off at 5, and a player without a clip
  // waits the full 5.
  const std::pair<std::string, double> cases[] = {
      {"clip: ., length: 3", 3.1}, {"clip: ., length: 8", 5}, {"", 5}};
  for (const auto& [video, seconds] : cases) {
    // The reference empties when the scene change destroys the object, which is how the end of the
    // intro is noticed.
    const Ref<SceneObject> splash =
        Load("{SplashScreen: {videoPlayer: ., sceneToLoad: 0}, VideoPlayer: {" + video + "}}");
    const double start = Time::Now();
    // Scene 0 brings a splash screen of its own, which could hand over during this row and spoil
    // its timing.
    if (SceneObject* shipped = Scenes::FindObject("Splash")) DestroyNow(*shipped); // the last row loaded it
    ASSERT_TRUE(RunUntil([&] { return !splash; }));
    EXPECT_NEAR(Time::Now() - start, seconds, 0.08) << video;
  }
}

class Localisation : public DrawingTest {
 protected:
  void UseLanguage(const char* language) {
    // Sets all three variables, so that none left over from the machine running the test decides
    // the language.
    for (const char* variable : {"LANG", "LANGUAGE", "LC_ALL"}) environment.Set(variable, language);
  }

  ScopedEnvironment environment;
};

TEST_F(Localisation, AnyChineseDeviceGetsChineseLabels) {
  UseLanguage("zh_TW.UTF-8");
  Load(R"(
    Canvas:
    children:
      - {from: ui/backdrop}
      - {from: ui/logo}
      - {name: Keyed, from: ui/label, at: [0, -500], fontSize: 120, LocalizedText: {key: callout_double_kill}})");
  Step(2);
  // One text is looked up by the key given here, the other comes with the logo; a Taiwanese locale
  // gets the same Chinese for both.
  EXPECT_EQ(Find<Label>("Keyed").text, "双杀！");
  EXPECT_EQ(Find<Label>("Title").text, "瞄准，发射，轰！");
  SavePicture("chinese");
}

TEST_F(Localisation, OtherLanguagesGetEnglishAndTheFirstTextOfAKeyWins) {
  UseLanguage("fr_FR.UTF-8");
  // Loading adds to the texts already there, as the callout below shows, and a repeated key keeps
  // its first value. A key without a text comes back in brackets unless the caller gives a
  // fallback.
  LocalizationManager::instance()->LoadLocalizedText(
      R"({"items":[{"key":"k","value":"1"},{"key":"k","value":"2"}]})");
  EXPECT_EQ(Localize("callout_double_kill"), "DOUBLE KILL!");
  EXPECT_EQ(Localize("k"), "1");
  EXPECT_EQ(Localize("nope"), "[nope]");
  EXPECT_EQ(Localize("nope", "x"), "x");

  const Ref<LocalizationManager> surplus = SceneObject::Create().AddComponent<LocalizationManager>();
  Step();
  // A second manager removes itself, and the first keeps the texts loaded into it.
  EXPECT_FALSE(surplus);
  EXPECT_EQ(Localize("k"), "1");
}

} // namespace
} // namespace Ferrowin
