/*
 * Follows a save from SetValue or RemoveKey to the record stored on the title, through the upload
 * limit, a refused upload, a pause and a quit. The first change goes out at once; later ones wait
 * in memory until the autosave, a pause or the quit sends the whole dictionary. Anything a case
 * wants to find at login must be on the title before Start is called.
 */
#include "backend/backend_fixture.h"
#include "backend/save/backend_auto_save.h"
#include "backend/save/save_system_backend.h"
#include "engine/base/background.h"

namespace Ferrowin {
namespace {

class CloudSave : public BackendTest {
 protected:
  SaveSystemBackend& Start() {
    // The autosave is added after the login, with an interval of ten seconds that the cases'
    // waiting times are built around.
    LogIn();
    SceneObject::Create("BackendAutoSave").AddComponent<BackendAutoSave>().Initialize(10);
    return dynamic_cast<SaveSystemBackend&>(RequireService<ISaveSystem>());
  }
};

TEST_F(CloudSave, UploadsAreThrottledAndTheAutosaveCatchesUp) {
  ISaveSystem& save = Start();
  save.SetValue("a", 1);
  save.SetValue("inFlight", 2);
  RunFor(3);
  save.SetValue("c", 3, {}, true);
  RunFor(3);
  // Only a has gone out: inFlight was set during its upload and c came three seconds later, too
  // early even with the last argument true. By second 11 the autosave has sent both together.
  EXPECT_EQ(StoredOnTitle("SaveData"), R"({"a":"1"})");
  RunFor(5);
  EXPECT_EQ(StoredOnTitle("SaveData"), R"({"a":"1","c":"3","inFlight":"2"})");
  RunFor(25);
  // With nothing changed since, the further autosaves send nothing.
  EXPECT_EQ(transport->Count("UpdateUserData"), 2);

  save.SetValue("a", 4);
  Settle();
  save.SetValue("a", 5);
  // The 5 came right after the upload of 4 and was held back; pausing sends it without waiting for
  // the autosave.
  application->SetPaused(true);
  EXPECT_THAT(StoredOnTitle("SaveData"), testing::HasSubstr(R"("a":"5")"));
}

TEST_F(CloudSave, AnUnreadableRecordIsKeptAsideEvenIfTheFirstUploadFails) {
  StoreOnTitle("SaveData", R"({"Inventory":"{\"mon)");
  SaveSystemBackend& save = Start();
  EXPECT_TRUE(save.IsNewSave);
  // The first upload would carry both the new save and the damaged text. It is refused, so the
  // damaged text must stay in memory for the retry.
  transport->forged["UpdateUserData"] = R"({"code":503,"errorMessage":"Busy"})";
  ExpectError("Busy");
  save.SetValue("a", 1);
  Settle();
  transport->forged.clear();
  RunFor(11);
  EXPECT_EQ(StoredOnTitle("SaveData"), R"({"a":"1"})");
  EXPECT_EQ(StoredOnTitle("SaveDataUnreadable"), R"({"Inventory":"{\"mon)");
}

TEST_F(CloudSave, ALoneRemovalIsUploadedInsideTheRecordAndDeletesNoOtherRecord) {
  StoreOnTitle("SaveData", R"({"old":"1","kept":"2"})");
  // A title record with the same name as the key inside the save, to tell the two apart.
  StoreOnTitle("old", "a record of its own");
  ISaveSystem& save = Start();
  save.RemoveKey("old");
  RunFor(11);
  EXPECT_EQ(StoredOnTitle("SaveData"), R"({"kept":"2"})");
  EXPECT_EQ(StoredOnTitle("old"), "a record of its own");
}

class CloudSaveAtQuit : public CloudSave, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(WithAnUploadInFlight, CloudSaveAtQuit, testing::Bool());

TEST_P(CloudSaveAtQuit, NothingUnsentIsLost) {
  StoreOnTitle("SaveData", R"({"old":"1"})");
  ISaveSystem& save = Start();
  save.SetValue("a", 1);
  // With true, the quit comes while a=1 is still uploading and a=2 waits behind it. With false,
  // that upload has finished and the removal alone is unsent.
  if (GetParam()) save.SetValue("a", 2);
  save.RemoveKey("old");
  if (!GetParam()) Settle();
  application.reset();

  const Engine::Run later;
  std::string stored;
  // The client is gone, so the record is read straight from the title with the ticket of the last
  // call.
  transport->title->Send({"GetUserData", "{}", transport->calls.back().ticket}, {},
                         [&](auto& reply) { stored = reply; });
  Background::WaitIdle(10);
  // The reply callback runs during delivery, so stored is filled just after this.
  Background::Deliver();
  // The reply holds the record as a JSON string, so the expected text is escaped the same way.
  // Matching through the closing brace also proves that old is gone.
  EXPECT_THAT(stored, testing::HasSubstr(ToJson(GetParam() ? R"({"a":"2"})" : R"({"a":"1"})")));
}

} // namespace
} // namespace Ferrowin
