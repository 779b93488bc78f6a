/*
 * Runs small scenes frame by frame to check component hooks, references, transforms, copying,
 * templates, scene loads and destruction from inside callbacks. Witness writes each hook it
 * receives into one shared trace, and the tests drain it between steps, so an expectation sees
 * just what happened since the last one. Linked and MoreLinked carry the authored fields that a
 * copy must keep or repoint. Vandal keeps its counters static, so they outlive its objects and can
 * be compared once those are gone.
 */
#include "support/scene_test.h"

#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/assets/bundle.h"
#include "engine/base/random.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/actions.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

using testing::ElementsAre;

std::vector<std::string> trace;

// Empties the trace as it reads it; without that, the entries of one stretch would show up again
// in the next expectation.
std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

struct Witness : Component {
  void Note(const std::string& what) { trace.push_back(what); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnAfterFrame() override { Note("after"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool) override { Note("pause"); }
  void OnApplicationQuit() override { Note("quit"); }
};
// Note is registered by name so that authored actions can call it, as Witness.Note(bound) does in
// the template test.
REGISTER_TYPE(Witness, Note);

struct Linked : Component {
  struct Entry {
    Ref<SceneObject> target;
    AUTHORED(Entry, target)
  };
  int number = 0;
  std::vector<Entry> entries;
  Actions actions;
  // A copy takes the fields listed here. The flag below is not listed, so it starts again from its
  // initial value.
  AUTHORED(Linked, number, entries, actions)
  bool hit = false;
};

struct MoreLinked : Linked {
  Ref<SceneObject> outside;
  // Names just its own field; those of Linked are still loaded and copied for this type.
  AUTHORED(MoreLinked, outside)
};
REGISTER_TYPE(MoreLinked);

/// The trace outlives a run, to show its end; each test starts it afresh.
class Witnessed : public SceneTest {
 protected:
  Witnessed() { trace.clear(); }
};

TEST_F(Witnessed, HooksRunInOrderFromFirstActivationToQuit) {
  frameSeconds = 0.02;
  SceneObject& object = Load("{active: false, Witness: }");
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre());
  object.SetActive(true);
  // Activation runs these two hooks at once, inside SetActive, while start waits for the next
  // frame.
  EXPECT_THAT(TakeTrace(), ElementsAre("create", "enable"));
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("start", "step", "frame", "after"));

  object.GetComponent<Witness>()->SetEnabled(false);
  Step();
  object.GetComponent<Witness>()->SetEnabled(true);
  Step();
  // The frame spent disabled notes nothing, and enabling again brings neither a second create nor
  // a second start.
  EXPECT_THAT(TakeTrace(), ElementsAre("disable", "enable", "step", "frame", "after"));
  application.reset();
  EXPECT_THAT(TakeTrace(), ElementsAre("pause", "quit", "disable", "destroy"));
}

TEST_F(SceneTest, AReferenceIsAbsentFromTheEndOfTheFrameEvenWhenItsSlotIsReused) {
  const Ref<SceneObject> object = SceneObject::Create();
  const Ref<Witness> component = SceneObject::Create("Child", object.Get()).AddComponent<Witness>();
  Destroy(*object);
  // Destruction waits for the end of the frame, so the child's component can still be reached
  // here.
  EXPECT_TRUE(component);
  Step();
  // Gives freed slots a chance to be taken again, which must not bring the old references back to
  // life.
  for (int i = 0; i < 8; ++i) SceneObject::Create();
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_THROW(object->Path(), std::logic_error);
}

TEST_F(Witnessed, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  struct Faulty : Component {
    void OnFrame() override { throw std::runtime_error("bad luck"); }
  };
  ExpectError("bad luck");
  SceneObject::Create().AddComponent<Faulty>();
  SceneObject::Create().AddComponent<Witness>();
  Step();
  EXPECT_THAT(TakeTrace(), testing::IsSupersetOf({"frame", "after"}));
}

TEST_F(SceneTest, TransformsAreLeftHandedAndReparentingKeepsTheWorldPose) {
  const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; };
  EXPECT_TRUE(near(Euler(0, 90, 0) * Vec3(0, 0, 1), {1, 0, 0}));
  // About z the vector becomes (0, 1, 0), about x (0, 0, 1), about y (1, 0, 0). Any other order
  // ends elsewhere.
  EXPECT_TRUE(near(Euler(90, 90, 90) * Vec3(1, 0, 0), {1, 0, 0})); // z, then x, then y
  EXPECT_TRUE(near(EulerAngles(Euler(20, 130, 250)), {20, 130, 250}));
  EXPECT_TRUE(near(LookRotation({0, 1, 0}) * Vec3(0, 0, 1), {0, 1, 0}));

  SceneObject& parent = Load("{at: [1, 2], rotation: 90, scale: 2, children: [{name: Child, at: [1, 0]}]}");
  SceneObject& child = Find("Child");
  // The child's (1, 0) is scaled to (2, 0), turned to (0, 2) and moved by the parent's (1, 2),
  // giving (1, 4).
  EXPECT_TRUE(near(child.Position(), {1, 4, 0}));
  parent.SetDrawPose({10, 0, 0}, {});
  // The draw pose has no turn but keeps the scale: 10 + 2 * 1 = 12. It affects drawing alone, as
  // the unchanged world position below shows.
  EXPECT_TRUE(near(child.DrawMatrix()[3], {12, 0, 0}));
  child.SetParent(nullptr);
  EXPECT_TRUE(near(child.Position(), {1, 4, 0}));
  EXPECT_TRUE(near(child.Right(), {0, 1, 0}));
  EXPECT_TRUE(near(child.LocalScale(), Vec3(2)));
}

TEST_F(SceneTest, ACopyTakesPresentAuthoredValuesRepointsItsReferencesAndStartsFresh) {
  Load(R"yaml(
    children:
      - {name: Outside}
      - name: Original
        MoreLinked: {entries: [{target: Part}], outside: Outside, actions: "Part:SetActive(false)"}
        children: [{name: Part}])yaml");
  auto& original = Find<MoreLinked>("Original");
  // Changed after loading, so a copy made from the authored text instead of the live object would
  // miss it.
  original.number = 7;
  original.hit = true;

  const auto& copy = *Instantiate(original.Object()).GetComponent<MoreLinked>();
  EXPECT_EQ(copy.number, 7);
  EXPECT_FALSE(copy.hit);
  // Part lies inside the copied tree, so the reference moves to the copy's own Part; Outside lies
  // beyond it and stays shared.
  EXPECT_EQ(copy.entries.at(0).target, copy.Object().Find("Part"));
  EXPECT_EQ(copy.outside, &Find("Outside"));
  copy.actions.Invoke();
  EXPECT_FALSE(copy.Object().Find("Part")->IsActive());
  EXPECT_TRUE(original.Object().Find("Part")->IsActive());
}

TEST_F(Witnessed, ATemplateRunsNothingUntilItIsCopiedAndGoesWithItsBundle) {
  Define("thing", "{Witness: , MoreLinked: {number: 3, actions: Witness.Note(bound)}}");
  const Template thing("thing");
  EXPECT_EQ(thing->GetComponent<Linked>()->number, 3);
  EXPECT_THAT(TakeTrace(), ElementsAre());
  const Ref<SceneObject> copy = Instantiate(thing);
  copy->GetComponent<Linked>()->actions.Invoke();
  EXPECT_THAT(TakeTrace(), ElementsAre("create", "enable", "bound"));

  // Relies on the bundle made by Define being the last in the list.
  Bundle::All().back()->Unload();
  EXPECT_FALSE(thing);
  EXPECT_TRUE(copy);
}

TEST_F(SceneTest, LoadsReplaceOrAddAndCanBeHeld) {
  // The text entry gives the scenes their order, so index 0 is A, index 1 is B, and 2 is out of
  // range.
  Bundle::Mount("scenes", {{{EntryKind::Scene, "A"}, R"({"children":[{"name":"InA"}]})"},
                           {{EntryKind::Scene, "B"}, R"({"children":[{"name":"InB"}]})"},
                           {{EntryKind::Text, "scenes"}, R"(["A","B"])"}});
  const Ref<SceneObject> plain = SceneObject::Create();
  const Ref<SceneObject> kept = SceneObject::Create();
  kept->KeepAcrossLoads();

  const auto load = Scenes::LoadAsync(1);
  load->allowActivation = false;
  Step(3);
  // A held load stops at 0.9, and until it is let through the old scene stays whole.
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_TRUE(plain);
  load->allowActivation = true;
  Step();
  EXPECT_TRUE(load->isDone && kept && !plain);

  Scenes::Load("A", LoadMode::Additive);
  Step();
  EXPECT_TRUE(Scenes::FindObject("InA") && Scenes::FindObject("InB"));
  EXPECT_EQ(Scenes::ActiveName(), "B");
  EXPECT_THROW(Scenes::Load(2), std::runtime_error);
}

/// From every kind of callback, does something drastic to a random object, itself included.
struct Vandal : Component, ContactListener {
  static inline int budget = 0;
  static inline std::map<std::string, int> strikes;
  static inline int alive = 0;

  // Acts on about 8 calls in 100 while the budget lasts. It is static and keeps nothing from one
  // call to the next, so it does not matter if the caller is destroyed by it.
  static void Strike(const char* from) {
    Random& random = Random::Gameplay();
    const std::vector<Vandal*> all = Scenes::FindAll<Vandal>(Search::All);
    if (budget <= 0 || all.empty() || random.Unit() > 0.08f) return;
    // Paid before acting, because the act can run hooks that call Strike again before it returns.
    --budget;
    ++strikes[from];
    Vandal& victim = *all[random.Range(0, int(all.size()))];
    SceneObject& object = victim.Object();
    SceneObject& other = all[random.Range(0, int(all.size()))]->Object();
    // The upper bound is exclusive, so 6 and 7 both reach the default and a copy is twice as
    // likely as any other act. Each case ends the call, so nothing touches an object that may be
    // gone.
    switch (random.Range(0, 8)) {
      case 0:
        return Destroy(object);
      case 1:
        return DestroyNow(object);
      case 2:
        return DestroyNow(victim);
      case 3:
        return object.SetActive(!object.IsActiveSelf());
      case 4:
        return victim.SetEnabled(!victim.IsEnabled());
      case 5:
        // An object cannot go under itself or its own descendant, as that would close a loop in
        // the tree.
        return other.IsSelfOrBelow(object) ? void() : object.SetParent(&other);
      default:
        Instantiate(object, Vec3(random.InsideUnitCircle() * 3.f, 0));
    }
  }

  // Strikes once when started and again each frame. Being static, the coroutine holds no pointer
  // to a Vandal that may die while it waits.
  static Routine Harass() {
    for (;; co_await NextFrame()) Strike("routine");
  }

  void OnCreate() override {
    ++alive;
    Strike("hook");
  }
  void OnEnable() override { Strike("hook"); }
  void OnStart() override {
    CallRepeating(0, 0.05f, [] { Strike("call"); });
    Tweens::Custom(this, 0.1f, [](float) { Strike("tween"); }).SetLoops(-1);
    StartRoutine(Harass());
  }
  void OnPhysicsStep() override { Strike("hook"); }
  void OnFrame() override { Strike("hook"); }
  void OnDisable() override { Strike("hook"); }
  void OnDestroy() override {
    --alive;
    Strike("hook");
  }
  void OnCollisionEnter(const Collision2D&) override { Strike("contact"); }
};
REGISTER_TYPE(Vandal);

// The sanitizers are this test's real judge.
TEST_F(SceneTest, ObjectsMayBeDestroyedDeactivatedAndCopiedFromAnyCallback) {
  // The child overlaps its parent's surroundings and is hinged to it, so strikes also hit jointed
  // bodies. Every copy brings two Vandals, 24 at the start of a round.
  Define("vandal", R"(
    {Vandal: , Rigidbody2D: , CircleCollider2D: ,
     children: [{at: [0.6, 0], Vandal: , Rigidbody2D: , BoxCollider2D: , HingeJoint2D: {connectedBody: ..}}]})");
  for (int round = 0; round < 40; ++round) {
    for (int i = 0; i < 12; ++i)
      Instantiate(Template("vandal"), Vec3(Random::Gameplay().InsideUnitCircle() * 2.f, 0));
    Vandal::budget = 150;
    Step(20);
    Scenes::UnloadAll();
    // Checked without another step, so unloading must have run every pending OnDestroy by the time
    // it returns.
    ASSERT_EQ(Vandal::alive, 0) << "each OnCreate has its OnDestroy";
  }
  // Guards against an empty success, where some kind of callback never struck at all.
  for (const char* from : {"hook", "routine", "call", "tween", "contact"})
    EXPECT_GT(Vandal::strikes[from], 10) << from;
}

} // namespace
} // namespace Engine
