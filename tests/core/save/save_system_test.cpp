/*
 * Checks the JSON texts of saved values, the file store behind them and the helpers that read
 * records through it. A value becomes JSON text under its key, and the dictionary of those texts
 * is what the file holds. Unreadable input leads to defaults, and a damaged file is set aside, not
 * overwritten. The fixture registers its store as the save service, so the record helpers and the
 * named values reach the same one.
 */
#include <filesystem>

#include "core/save/persistent_state.h"
#include "core/save/save_system_json.h"
#include "core/save/use_from_save.h"
#include "engine/base/files.h"
#include "support/environment.h"
#include "support/scene_test.h"

namespace Ferrowin {
namespace {

using namespace std::chrono_literals;

struct Node {
  int count = 7;
  std::optional<std::vector<std::string>> names;
  std::shared_ptr<Node> next;
  JSON_FIELDS(Node, count, names, next)
};

class SaveLayer : public SceneTest {
 protected:
  SaveLayer() {
    // A fixed zone, two hours ahead of UTC and three in summer, so that local times give the same
    // text on every machine.
    environment.Set("TZ", "EET-2EEST,M3.5.0/3,M10.5.0/4");
    RegisterService<ISaveSystem>(store);
  }

  template <class T>
  void ExpectStoredAs(const T& value, const std::string& text) {
    store->SetValue("k", value);
    // A second store is then opened on the same file, so the value has to survive both the writing
    // and the reading. Texts are compared because NaN would not equal itself.
    EXPECT_EQ(store->Dictionary().at("k"), text);
    EXPECT_EQ(Json::Serialize(SaveSystemJson().GetValue<T>("k")), text);
  }

  static std::string File(const std::string& name = "SaveData") {
    // Tells a missing file from an empty one.
    return Files::Read(DataFolder::PathOf(name)).value_or("absent");
  }

  ScopedEnvironment environment;
  std::shared_ptr<SaveSystemJson> store = std::make_shared<SaveSystemJson>();
};

TEST_F(SaveLayer, EveryKindOfValueHasItsTextAndReadsBack) {
  enum class Kind { First, Second };
  const DateTime instant = DateTime::FromUnixSeconds(1557213630);
  ExpectStoredAs(true, "true");
  ExpectStoredAs(INT64_MIN, "-9223372036854775808");
  // A whole float keeps its ".0". NaN and the infinities, for which JSON has no number, become
  // strings.
  ExpectStoredAs(1.f, "1.0");
  ExpectStoredAs(0.1f, "0.1");
  ExpectStoredAs(1e20f, "1e+20");
  ExpectStoredAs(NAN, R"("NaN")");
  ExpectStoredAs(-INFINITY, R"("-Infinity")");
  ExpectStoredAs(std::string("a\"\n"), R"("a\"\n")");
  ExpectStoredAs(std::optional<std::string>(), "null");
  // One tick is 100 ns, so 1,234,567 of them fill seven decimals; half a second, below, is cut to
  // ".5". A default time belongs to no zone and gets no suffix.
  ExpectStoredAs(instant.ToLocalTime() + TimeSpan(1234567), R"("2019-05-07T10:20:30.1234567+03:00")");
  ExpectStoredAs(instant + 500ms, R"("2019-05-07T07:20:30.5Z")");
  ExpectStoredAs(DateTime(), R"("0001-01-01T00:00:00")");
  ExpectStoredAs(Kind::Second, "1");
  ExpectStoredAs(std::vector{1, 3}, "[1,3]");
  ExpectStoredAs(SaveDictionary{{"Level", "5"}}, R"({"Level":"5"})");
  ExpectStoredAs(Node(), R"({"count":7,"names":null,"next":null})");
  EXPECT_EQ(DateTime::Parse("2019-05-07T02:20:30-05:00")->ToUniversalTime(), instant);
}

TEST_F(SaveLayer, AMemberThatLoopsBackIsLeftOut) {
  const auto node = std::make_shared<Node>();
  node->next = node;
  EXPECT_EQ(Json::Serialize(node), R"({"count":7,"names":null})");
  // Breaks the cycle, which would otherwise keep the node alive for good.
  node->next.reset();
}

TEST_F(SaveLayer, ATextOfTheWrongKindGivesTheDefault) {
  // None of these reads as any of the three types. 3000000000 is beyond an int's 2147483647, and
  // the run of brackets must fail without exhausting the stack.
  for (const std::string& text : {std::string("true"), std::string("1.5"), std::string("3000000000"),
                                  std::string("{"), std::string("\"\xff\""), std::string(100'000, '[')}) {
    EXPECT_FALSE(Json::TryDeserialize<int>(text));
    EXPECT_FALSE(Json::TryDeserialize<std::string>(text));
    EXPECT_FALSE(Json::TryDeserialize<Node>(text));
  }
  for (const char* text :
       {"2019-02-30T00:00:00", "2019-05-07", "2019-05-07T10:20:30.", "2019-05-07T10:20:30Zx"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  store->SetValue("k", true);
  EXPECT_EQ(store->GetValue<int>("k", 7), 7);
  EXPECT_FALSE(store->ValueContains<int>("k", 1));
  // A null leaves the field at its default of 7, and an unknown key is ignored.
  EXPECT_EQ(Json::Deserialize<Node>(R"({"count":null,"other":1})").count, 7);
}

TEST_F(SaveLayer, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  const std::string texts[] = {R"({"a":"1",)", "{\"a\":\"\xff\"}", std::string(100'000, '['), "[1]"};
  for (const std::string& text : texts) {
    // The text must be in place before the store is opened, since opening is what reads it and
    // sets it aside.
    Files::Replace(DataFolder::PathOf("SaveData"), text);
    SaveSystemJson reopened;
    reopened.SetValue("k", 1);
    EXPECT_EQ(File(), R"({"k":"1"})");
  }
  EXPECT_EQ(File("SaveData.unreadable"), texts[0]);
  // Later files get a number, so a damaged one doesn't replace those kept before it.
  EXPECT_EQ(File("SaveData.unreadable4"), texts[3]);
}

TEST_F(SaveLayer, TheThrottleSkipsUnforcedWritesAndTheirCallbacks) {
  SaveSystemJson limited("Limited", true, 1);
  int saved = 0;
  limited.SetValue("a", 1, [&] { ++saved; });
  // The write falls within the first second and is skipped, leaving the file empty, but a stays in
  // memory and is written along with b later.
  EXPECT_EQ(File("Limited"), "");
  RunFor(1.1);
  limited.SetValue("b", 2, [&] { ++saved; });
  limited.SetValue("c", 3, [&] { ++saved; });
  EXPECT_EQ(File("Limited"), R"({"a":"1","b":"2"})");
  EXPECT_EQ(saved, 1);

  // The call stops at the empty key: a has been removed by then and b has not, as the next write
  // shows. That write happens despite the throttle.
  EXPECT_THROW(limited.RemoveKeys({"a", "", "b"}), std::invalid_argument);
  limited.RemoveKeys({"c"});
  EXPECT_EQ(File("Limited"), R"({"b":"2"})");
}

TEST_F(SaveLayer, WritingANamedValueKeepsTheOthers) {
  EXPECT_EQ(PersistentState::Level(), 0);
  EXPECT_FALSE(store->HasKey("PersistentData"));
  store->SetValue("PersistentData", SaveDictionary{{"DisplayedLevel", "5"}, {"Episode", "x"}});
  // Rewrites the shared dictionary with just this entry changed.
  PersistentState::Level.Set(1);
  EXPECT_EQ(PersistentState::DisplayedLevel(), 5);
  EXPECT_EQ(PersistentState::Episode(), 0);
  store->SetValue("PersistentData", 3);
  EXPECT_EQ(PersistentState::Level(), 0);
  // One from Episode, whose text isn't a number, and one from the 3 that stands where the
  // dictionary should be.
  EXPECT_EQ(Logged("Couldn't read"), 2);
}

TEST_F(SaveLayer, SavedRecordsAreCopiesUntilTheyAreSaved) {
  auto [node, save] = UseFromSave<Node>();
  // Asking for a record that doesn't exist stores a default one under the name of its type.
  EXPECT_TRUE(store->HasKey("Node"));
  node->count = 8;
  EXPECT_EQ(UseFromSave<Node>().record->count, 7);
  save(*node);
  EXPECT_EQ(UseFromSave<Node>().record->count, 8);

  store->SetValue("Broken", 1);
  const auto broken = UseFromSave<Node>("Broken");
  // A text that isn't a Node gives no record, but the saver still comes back, so a caller can
  // store a new one.
  EXPECT_TRUE(!broken.record && broken.saver);
}

} // namespace
} // namespace Ferrowin
