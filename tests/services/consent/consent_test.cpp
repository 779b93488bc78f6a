/*
 * Plays the consent popup as a player would, by tapping its links and buttons, with scene loads
 * signalled by hand. The manager decides whether to ask and tells the host through a callback, and
 * the host shows or hides the popup. The counter of ids made shows when the answer takes effect.
 */
#include "core/services/settings.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "services/analytics/custom_user_id_manager.h"
#include "services/consent/gdpr_manager.h"
#include "services/consent/gdpr_ui_manager.h"
#include "services/services_fixture.h"

namespace Ferrowin {
namespace {

using testing::ElementsAre;

class Consent : public ServicesTest<DrawingTest> {
 protected:
  Consent() {
    Settings::Current().addresses = {"", "https://example.org/privacy", "https://example.org/terms"};
    RegisterService<IGdprManager>(manager);
    // The manager's callback needs the host and the host needs the manager, so this link is made
    // once both exist.
    host.Init(*manager);
  }

  void TapLink(const std::string& id) {
    Label& label = Find<Label>("Terms");
    const Rect area = ScreenBounds(label.Object());
    // Probes the label every 5 units and taps the first point that belongs to the link.
    for (Vec2 point = area.min; point.y < area.max.y; point.y += 5) {
      for (point.x = area.min.x; point.x < area.max.x; point.x += 5) {
        if (label.LinkAt(point) == id) return Tap(point);
      }
    }
    ADD_FAILURE() << "no link " << id;
  }

  int idsMade = 0;
  CustomUserIdManager userIds{*save, [this](auto&&...) { ++idsMade; }};
  GdprUIManager& host = *Load("from: consent/host").GetComponent<GdprUIManager>();
  const std::shared_ptr<GdprManager> manager = std::make_shared<GdprManager>(
      userIds, Bus(), *save, [this](bool consent) { host.HandleGdprUICanvas(consent); });
};

TEST_F(Consent, ThePopupAsksUntilThePlayerAccepts) {
  Scenes::Loaded()(1);
  EXPECT_FALSE(Shows("ConsentPopup")) << "it is not yet known whether consent is required";
  manager->CheckIsGdprApplicable(true);
  Step(2);
  SavePicture("consent");

  TapLink("service");
  TapLink("policy");
  // The corner of the text holds no link. This tap must open nothing, so five taps give four
  // addresses.
  Tap(ScreenBounds(Find("Terms")).min + 2.f);
  TapOn("Privacy");
  TapOn("Service");
  const Settings::Addresses& pages = Settings::Current().addresses;
  EXPECT_THAT(openedAddresses, ElementsAre(pages.termsOfService, pages.privacyPolicy, pages.privacyPolicy,
                                           pages.termsOfService));

  TapOn("Decline");
  // After a refusal scene 2 does not ask, but the next load of scene 1 does.
  Scenes::Loaded()(2);
  EXPECT_FALSE(Shows("ConsentPopup") || manager->GdprConsent());
  EXPECT_EQ(idsMade, 0);

  Scenes::Loaded()(1);
  TapOn("Accept");
  Scenes::Loaded()(1);
  EXPECT_TRUE(!Shows("ConsentPopup") && manager->GdprConsent());
  // The id is made on acceptance, and once only.
  EXPECT_EQ(idsMade, 1);

  Bus().SendEnum(GenericSettingsEvents::GdprWithdrawConsentRequest);
  // A withdrawal brings the popup back at once, without waiting for a scene to load.
  EXPECT_TRUE(Shows("ConsentPopup") && !manager->GdprConsent());
}

TEST_F(Consent, NobodyIsAskedWhereItIsNotRequired) {
  manager->CheckIsGdprApplicable(false);
  Scenes::Loaded()(1);
  EXPECT_FALSE(Shows("ConsentPopup"));
  // Where no consent is required the id is made and saved without a tap.
  EXPECT_EQ(save->GetValue<std::string>("customUserId").size(), 64u);
}

} // namespace
} // namespace Ferrowin
