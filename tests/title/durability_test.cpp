#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <random>
#include <thread>

#include "engine/device/preferences.h"
#include "title_fixture.h"

namespace Title {
namespace {

/// A fixed cycle of economy actions. The drops are pinned, so the account depends only on the steps taken.
void TakeStep(Client& me, int step) {
  const auto box = [&] { return me.Owned("ItemClass", "LootBox").at(0); };
  switch (step % 5) {
    case 0:
      me.Win("meadow_m01");
      break;
    case 1:
      me.Start(box());
      break;
    case 2:
      me.Open(box(), true, 1);
      break;
    case 3:
      me.Buy("reload_ammo_stage");
      break;
    case 4:
      me.Upgrade(me.Owned("ItemId", "bazooka").at(0));
      break;
  }
}

std::string PinnedContent(const std::string& name) {
  json content = json::parse(ShippedContent(name));
  if (name == "rules") {
    content["mission"]["replayBoxPercent"] = 100;
    content["newAccount"]["items"] = {"bazooka"};
    content["boxes"]["box_common"].update(
        {{"coins", {40, 40}}, {"gems", {2, 2}}, {"weaponTokens", {3, 3}}, {"heroTokens", {1, 1}}});
  }
  if (name == "catalog") {
    // With one weapon, nothing is left to chance.
    for (json& item : content) {
      if (item["ItemClass"] == "Weapon" && item["ItemId"] != "bazooka") item["ItemClass"] = "Key";
    }
  }
  return content.dump();
}

TEST_F(TitleTest, AKilledProcessLeavesEachActionWhollyDoneOrNotDone) {
  LocalTitle model(":memory:", PinnedContent, 1);
  Client expected(model, "me");
  std::mt19937 random(7);
  int steps = 0;
  for (int round = 0; round < 200; ++round) {
    int replies[2];
    ASSERT_EQ(pipe(replies), 0);
    const pid_t child = fork();
    if (child == 0) {
      LocalTitle title(database, PinnedContent, 1);
      Client me(title, "me");
      for (int step = steps; write(replies[1], ".", 1) == 1; ++step) TakeStep(me, step);
      _exit(1);
    }
    close(replies[1]);
    char mark;
    ASSERT_EQ(read(replies[0], &mark, 1), 1);
    // The first action shows how long one takes here, so that the kills spread over the next ones on any
    // machine.
    const auto begun = std::chrono::steady_clock::now();
    ASSERT_EQ(read(replies[0], &mark, 1), 1);
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - begun) * (random() % 2000) / 1000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    do TakeStep(expected, steps++);
    while (read(replies[0], &mark, 1) == 1);
    close(replies[0]);

    // Every answered action is there; the one in flight is there whole or not at all.
    LocalTitle reopened(database, PinnedContent, 1);
    const json found = Client(reopened, "me").Everything();
    if (found != expected.Everything()) TakeStep(expected, steps++);
    ASSERT_EQ(found, expected.Everything()) << "round " << round;
  }
}

TEST_F(TitleTest, ADamagedDatabaseIsNamedAndLeftUntouched) {
  {
    LocalTitle title(database, ShippedContent, 1);
    Client(title, "me").Win("meadow_m01");
  }
  const std::string sound = ReadFile(database);
  const std::string preferences = folder / "preferences.db";
  Engine::Preferences::Open(preferences);
  Engine::Preferences::Close();
  const std::string damaged[] = {"This is no database, but it may be somebody's notes.",
                                 sound.substr(0, sound.size() / 2),
                                 std::string(sound).replace(4096 * 3, 4096, 4096, '\xff'),
                                 "",
                                 "S",
                                 ReadFile(preferences)};
  for (const std::string& bytes : damaged) {
    std::ofstream(database, std::ios::binary) << bytes;
    try {
      LocalTitle title(database, ShippedContent, 1);
      ADD_FAILURE() << "opened " << bytes.size() << " damaged bytes";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(database), std::string::npos) << error.what();
    }
    EXPECT_TRUE(ReadFile(database) == bytes);
  }
}

TEST_F(TitleTest, AWriteProtectedDatabaseIsNamedAndLeftUntouched) {
  // The content is read here and kept, since a nobody may not reach the sources.
  std::map<std::string, std::string> content;
  const auto readAndKeep = [&](const std::string& name) { return content[name] = ShippedContent(name); };
  const auto kept = [&](const std::string& name) { return content.at(name); };
  { LocalTitle(database, readAndKeep, 1); }
  const std::string sound = ReadFile(database);
  std::filesystem::permissions(database, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  // Nothing is write-protected from the superuser, so the title is opened by a nobody.
  const auto open = [&] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(2);
    try {
      LocalTitle title(database, kept, 1);
    } catch (const std::runtime_error& error) {
      std::fprintf(stderr, "%s\n", error.what());
      std::_Exit(1);
    }
    std::_Exit(0);
  };
  EXPECT_EXIT(open(), testing::ExitedWithCode(1), database + ".*read-only");
  EXPECT_TRUE(ReadFile(database) == sound);
}

} // namespace
} // namespace Title
