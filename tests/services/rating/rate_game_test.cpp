/*
 * Tests the rating prompt from the menu visit that brings it up to each of its ends: put off, sent
 * to the store, reviewed in the app, or written as feedback. The fixture counts the closings and
 * repeats visits until the prompt shows. Good ratings lead to the store, lower ones to a form
 * whose mail goes to a real SMTP server in a child process. Whether the player has rated is read
 * back from the preferences, where the count of openings is kept too.
 */
#include "services/rating/rate_game.h"

#include <fmt/core.h>

#include <csignal>

#include "core/events/framework_events.h"
#include "core/services/settings.h"
#include "engine/base/files.h"
#include "engine/device/preferences.h"
#include "engine/input/input.h"
#include "engine/net/trust.h"
#include "services/services_fixture.h"
#include "support/shell.h"
#include "support/test_certificate.h"

namespace Ferrowin {
namespace {

using testing::HasSubstr;

// Runs the mail server for as long as the object lives. The certificate and the inbox path are
// members with initialisers, so they are ready when the constructor puts them into the command.
class SmtpServer {
 public:
  SmtpServer() {
    const std::string command =
        fmt::format("exec /usr/bin/python3 -W ignore {} {} {} {}",
                    ShellQuoted(SOURCE_FOLDER "/tests/services/rating/smtp_server.py"),
                    ShellQuoted(tls.certificate), ShellQuoted(tls.key), ShellQuoted(inbox));
    output = popen(command.c_str(), "r");
    // Waits until the server has printed its process id and its ports, so that no test connects
    // too early.
    if (fscanf(output, "%d %d %d %d", &pid, &port, &plainPort, &silentPort) != 4)
      throw std::runtime_error("no mail server");
  }
  ~SmtpServer() {
    // The signal must come first, because pclose waits for the child to end.
    kill(pid, SIGTERM);
    pclose(output);
  }

  const TestCertificate tls;
  const std::string inbox = DataFolder::PathOf("inbox.json");
  // The first port offers the full service, the second no STARTTLS, and the third never answers.
  int port = 0, plainPort = 0, silentPort = 0;

 private:
  FILE* output;
  int pid = 0;
};

class Rating : public ServicesTest<DrawingTest> {
 protected:
  Rating() {
    Bus().Connect<OnRatingClosed>(this, [this] { ++closed; });
  }

  /// A visit to a menu whose prompt asks from the third on. Gives whether it does.
  bool Visit() {
    Destroy(menu);
    menu = Load("{from: rating/menu_prompt, override: {RatingPrompt: {RateGame: {remindRating: 3}}}}");
    Step(2);
    return Shows("Stars");
  }
  // The prompt needs a store address or a mail host before it asks. The assertion bounds the loop
  // at ten openings, and if it fails it leaves this method only, not the test.
  void Give(int stars) {
    Settings::Current().addresses.store = "https://store.example/ferrowin";
    while (!Visit()) ASSERT_LT(Preferences::GetInt("gameOpenCounter"), 10);
    TapOn(fmt::format("Star{}", stars));
  }
  void Type(const char* field, const char* text) {
    // The tap gives the field the focus, without which the text would go nowhere.
    TapOn(field);
    Input::Feed(Input::TextEvent{text});
    Step();
  }
  static bool IsRated() { return Preferences::GetInt("isAppRated") == 1; }

  Ref<SceneObject> menu;
  int closed = 0;
};

TEST_F(Rating, AsksOnlyWithSomewhereToAnswerAndLaterPutsItOff) {
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Visit());
  EXPECT_EQ(Preferences::GetInt("gameOpenCounter"), 4) << "counted all the same";
  Settings::Current().mail.host = "mail.example";
  std::string asked;
  for (int visit = 1; visit <= 9; ++visit) {
    if (!Visit()) continue;
    // Four openings have gone by, so visit 1 is the fifth and overdue. Later then puts the prompt
    // off to the next multiple of three: openings 6, 9 and 12, which are visits 2, 5 and 8.
    asked += std::to_string(visit);
    // Rate must stay out of reach until a star is chosen.
    EXPECT_THAT(Drive::ButtonsInReach(), testing::Not(testing::Contains("Rate")));
    TapOn("Later");
  }
  EXPECT_EQ(asked, "1258") << "from the fifth opening, at the third, sixth, ninth and twelfth";
  EXPECT_EQ(closed, 4);
  EXPECT_FALSE(IsRated());
}

TEST_F(Rating, FourStarsLeadToTheStoreAndThePromptNeverReturns) {
  Give(5);
  // The last star tapped counts, so the rating falls from five to four.
  TapOn("Star4");
  EXPECT_TRUE(Shows("Star4/Lit") && !Shows("Star5/Lit"));
  SavePicture("rating_prompt");
  TapOn("Rate");
  SavePicture("rating_thanks");
  EXPECT_THAT(openedAddresses, testing::ElementsAre("https://store.example/ferrowin"));
  TapOn("Done");
  EXPECT_EQ(closed, 0);
  // The prompt closes about two seconds after Done, and only then is the event sent.
  RunFor(2.1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Visit());
}

TEST_F(Rating, AnInAppReviewCountsOnlyIfItRuns) {
  struct Store : ReviewManager {
    Task<std::optional<PlayReviewInfo>> RequestReviewFlow() override { co_return PlayReviewInfo(); }
    // The first launch fails and the second succeeds, in step with the loop below.
    Task<bool> LaunchReviewFlow(PlayReviewInfo) override { co_return launches++ > 0; }
    int launches = 0;
  };
  RateGame& prompt = *Load("from: rating/prompt").GetComponent<RateGame>();
  prompt.reviewManager = std::make_shared<Store>();
  ExpectError("App Review Flow did not work");
  for (const bool runs : {false, true}) {
    // Starts the same prompt over, so that the second round is not affected by the first.
    prompt.Init(0);
    TapOn("Star5");
    TapOn("Rate");
    EXPECT_EQ(IsRated(), runs);
    EXPECT_EQ(Shows("Thanks"), runs);
  }
}

TEST_F(Rating, FeedbackArrivesIntactAndEveryFailureLeavesTheFormOpen) {
  const SmtpServer server;
  Give(3);
  TapOn("Rate");
  Type("UserMessage",
       "第三关太难了！ The third mission is too hard for me, and I keep running out of shots.");
  Type("UserMail", "小明@example.org");
  // A line with nothing but a dot ends a message in SMTP, so the dot has to be escaped on the way
  // and arrive as it was typed.
  Find<InputField>("UserMessage").text += "\n.\nBye";
  // A line break in the address could begin a header of its own. The breaks must go, which leaves
  // "orgBcc:" run together in the subject.
  Find<InputField>("UserMail").text += "\r\nBcc: spy@example.org";

  const Settings::Mail good{"localhost", server.port, "game@example.org", "right horse", "team@example.org"};
  const std::pair<const char*, std::function<void(Settings::Mail&)>> failures[] = {
      {"are not all set", [](auto& mail) { mail = {}; }},
      {"Login denied", [](auto& mail) { mail.password = "wrong horse"; }},
      {"certificate", [](auto&) { Net::TrustCertificates(""); }},
      {"STARTTLS", [&](auto& mail) { mail.port = server.plainPort; }},
      {"timed out", [&](auto& mail) { mail.port = server.silentPort, mail.timeoutSeconds = 0.5; }},
  };
  const auto send = [&](const std::function<void(Settings::Mail&)>& spoil) {
    // Every attempt starts from trusted certificates and good settings, so one failure does not
    // carry over into the next.
    Net::TrustCertificates(server.tls.certificate);
    // The assignment gives back the current settings, and spoil changes those in place.
    spoil(Settings::Current().mail = good);
    TapOn("Send");
  };
  for (const auto& [reason, spoil] : failures) {
    ExpectError(reason);
    send(spoil);
    // The missing inbox file shows that nothing was delivered, not even in part.
    EXPECT_TRUE(Shows("Feedback") && Shows("SendFailed") && !IsRated() && !Files::Read(server.inbox))
        << reason;
  }
  SavePicture("rating_feedback");

  send([](auto&) {});
  EXPECT_TRUE(IsRated() && !Shows("Feedback"));
  auto mail = Json::Deserialize<std::map<std::string, std::string>>(Files::Read(server.inbox).value());
  EXPECT_EQ(mail["from"] + " " + mail["to"], "game@example.org team@example.org");
  EXPECT_EQ(mail["subject"], "Feedback Mail (小明@example.orgBcc: spy@example.org)");
  EXPECT_THAT(mail["headers"], testing::Not(HasSubstr("Bcc")));
  EXPECT_THAT(mail["body"], HasSubstr("\nUser Rate: 3\n"));
  EXPECT_THAT(mail["body"], HasSubstr("-\n" + std::string("第三关太难了！ The third")));
  EXPECT_THAT(mail["body"], testing::EndsWith("shots.\n.\nBye\n" + std::string(58, '-') + "\n"));
  // Both passwords contain this word, so neither may have reached the log.
  EXPECT_EQ(Logged("horse"), 0);
}

} // namespace
} // namespace Ferrowin
