/*
 * Feeds each kind of input with scripted fingers and compares the events it sends, as the recorder
 * writes them down. Some tests switch kinds through the selector component in a scene, others
 * build one input object directly on the bus. Time counts in frames, so how long a finger rests
 * decides between a tap, a hold and a failure. Taking the recorder's text after each case also
 * empties it for the next.
 */
#include "engine/canvas/rect_transform.h"
#include "services/input/gesture_manager.h"
#include "services/input/input_fixture.h"
#include "services/input/test_input_selector.h"

namespace Ferrowin {
namespace {

using Kind = TestInputSelector::Input;
using Finger = Input::PointerEvent::Kind;

class InputKinds : public SceneTest {
 protected:
  /// Rests for `frames` at each point.
  void Stroke(const std::vector<Vec2>& points, int frames) {
    // The first point, told by its address, is the press, and the others are moves.
    for (const Vec2& point : points) {
      &point == points.data() ? Press(point) : MoveTo(point);
      // The press or move has already taken one of the frames.
      Step(frames - 1);
    }
    Release(points.back());
  }

  InputRecorder recorder;
};

// A swipe of 200 pixels counts and one of 100 does not, nor does a diagonal. The long swipe ends
// at 300, and the move on to 50 adds nothing. A tap is timed only if it is short, and with no
// meter in the scene its accuracy is 0.
TEST_F(InputKinds, EachKindReportsWhatTheFingerDid) {
  const struct {
    Kind kind;
    std::vector<Vec2> points;
    int frames;
    const char* heard;
  } cases[] = {
      {Kind::Drag,
       {{100, 100}, {300, 200}},
       3,
       "started; from 100,100; to 100,100; to 300,200; ended; drag 100,100 300,200"},
      // Too near to count; inside the stick; beyond it, which pulls the centre along.
      {Kind::MovingJoystick,
       {{100, 100}, {103, 100}, {130, 100}, {180, 100}},
       2,
       "started; 100,100 1,0 30; 130,100 1,0 50; ended"},
      // The swerve dies away once the move is older than its window.
      {Kind::Swerve,
       {{100, 100}, {100, 160}},
       25,
       "started; 100,100 0,0 0; 100,100 0,1 60; 100,160 0,0 0; ended"},
      {Kind::Swipe, {{500, 500}, {400, 500}, {300, 500}, {50, 500}}, 1, "swipe 500,500 300,500 -1,0 Left"},
      {Kind::Swipe, {{300, 300}, {300, 600}}, 1, "swipe 300,300 300,600 0,1 Up"},
      {Kind::Swipe, {{100, 100}, {400, 400}}, 1, ""},
      {Kind::Swipe, {{100, 100}, {200, 100}}, 1, ""},
      {Kind::TapAndHold, {{100, 100}, {120, 100}}, 30, "started; ended"},
      {Kind::TapAndHold, {{100, 100}, {300, 100}}, 1, "ended"},
      {Kind::TapAndTime, {{100, 100}}, 3, "started; accuracy 0.0; ended"},
      {Kind::TapAndTime, {{100, 100}}, 20, "started; ended"},
  };
  auto& selector = *Load("TestInputSelector:").GetComponent<TestInputSelector>();
  for (const auto& [kind, points, frames, heard] : cases) {
    selector._inputSelection = kind;
    // Gives the selector a frame to change over before the finger comes down.
    Step();
    Stroke(points, frames);
    EXPECT_EQ(recorder.Take(), heard);
  }
  // These counts cover the whole table, so each message must come from one case and from no other.
  EXPECT_EQ(Logged("tap too short or too many tappers"), 1);
  EXPECT_EQ(Logged("too long or too many tappers"), 1);
  EXPECT_EQ(Logged("(500.00, 500.00) (300.00, 500.00) (-1.00, 0.00)"), 1);
}

// Four frames make moves of 100 pixels. Ending continuously, a swipe closes at 200 and the next
// starts from there, while waiting for the release gives one swipe of 400. An upward move is
// nothing to a swipe that wants Down, and 4 pixels a frame are too slow for any.
TEST_F(InputKinds, ASwipeEndsAsItsModeAndDirectionSay) {
  using enum SwipeEndMode;
  const struct {
    SwipeDirection direction;
    SwipeEndMode mode;
    int frames;
    const char* heard;
  } cases[] = {
      {SwipeDirection::Up, EndContinuously, 4, "swipe 0,0 0,200 0,1 Up; swipe 0,200 0,400 0,1 Up"},
      {SwipeDirection::Any, EndWhenTouchEnds, 4, "swipe 0,0 0,400 0,1 Up"},
      {SwipeDirection::Down, EndImmediately, 4, ""},
      {SwipeDirection::Any, EndImmediately, 100, ""},
  };
  for (const auto& [direction, mode, frames, heard] : cases) {
    // Lives for one case, so that the next finger is heard by one swipe only.
    const SwipeInput swipe(&Bus(), direction, mode, 1, 3, 1.5f, 1, 1);
    Drag({0, 0}, {0, 400}, frames);
    EXPECT_EQ(recorder.Take(), heard);
  }
}

TEST_F(InputKinds, AKindIsSilentWhileInterruptedAndOnceDisposed) {
  TapAndTimeInput tap(&Bus(), nullptr, false, 1, 0.3f, 0.2f);
  // Gets the same fingers with no bus to report to, and must bear that.
  const TapAndTimeInput withoutBus(nullptr, nullptr, false, 1, 0.3f, 0.2f);
  Press({9, 9});
  tap.InterruptInput();
  // Restoring does not revive the press that was interrupted. Its release goes unheard, and the
  // next press counts in full.
  tap.RestoreInput();
  Release({9, 9});
  EXPECT_EQ(recorder.Take(), "started");

  tap.RestoreInput();
  Tap({9, 9});
  EXPECT_EQ(recorder.Take(), "started; accuracy 0.0; ended");

  tap.Dispose();
  // Disposing is final, so restoring afterwards brings nothing back.
  tap.RestoreInput();
  Tap({9, 9});
  EXPECT_EQ(recorder.Take(), "");
}

TEST_F(InputKinds, AnotherFingerFailsAGestureOrJoinsIt) {
  // A drag for one finger ends at the second finger, without a drag report. A drag for two follows
  // the point midway between them, (100 + 300) / 2 = 200, and ends at the finger that stays down
  // longest.
  for (const auto& [fingers, heard] :
       {std::pair{1, "started; from 100,100; ended"},
        {2, "started; from 100,100; to 200,100; ended; drag 100,100 300,100"}}) {
    const DragInput drag(&Bus(), false, fingers, 0.3f, 0);
    Press({100, 100});
    SecondFinger(Finger::Press, {300, 100});
    Step();
    Release({100, 100});
    SecondFinger(Finger::Release, {300, 100});
    Step();
    EXPECT_EQ(recorder.Take(), heard);
  }
  EXPECT_EQ(Logged("Gesture failed"), 0);
}

TEST_F(InputKinds, TheSharedHoldBeginsOnceAfterAQuarterSecondWhereverTheFingerGoes) {
  struct Listener : Entity {
    void Hear(const GestureRecognizer& gesture) { begun += gesture.State() == GestureState::Began; }
    int begun = 0;
  } listener;
  // Subscribing the same method twice must count once, and a single Unsubscribe ends it.
  for (int i = 0; i < 2; ++i) GestureManager::holdGR().Subscribe(&listener, &Listener::Hear);
  // Two points of 6 frames are 12 in all, too short for the hold. Two of 10 are enough, although
  // the finger crosses the screen meanwhile.
  Stroke({{0, 0}, {500, 900}}, 6);
  EXPECT_EQ(listener.begun, 0);
  Stroke({{0, 0}, {500, 900}}, 10);
  EXPECT_EQ(listener.begun, 1);
  GestureManager::holdGR().Unsubscribe(&listener, &Listener::Hear);
  Stroke({{0, 0}}, 30);
  EXPECT_EQ(listener.begun, 1);
}

TEST_F(InputKinds, ATimedTapReadsTheMeterWhichPausesAndTurnsBack) {
  Load(R"({Canvas: {}, TestInputSelector: {_inputSelection: TapAndTime},
           TimingMeter: {_meterMarkerRect: Marker, _perfectSpotDecimal: 0.8, _easing: Linear},
           children: [{name: Marker, Rect: {size: [10, 10]}}]})");
  const auto accuracyAfter = [&](const char* key, double seconds) {
    for (const bool down : {true, false}) Input::Feed(Input::KeyEvent{key, down});
    RunFor(seconds);
    Tap({9, 9});
    return recorder.Take();
  };
  // Y runs the meter and T holds it. The first run stops near the perfect spot at 0.8, and the
  // pause leaves it there. The last run adds as much again, and 1.6 turned back at 1 is 0.4. That
  // is half of 0.8, so the accuracy is 0.5 and the marker stands at 40.
  EXPECT_EQ(accuracyAfter("Y", 0.77), "started; accuracy 1.0; ended");
  EXPECT_EQ(accuracyAfter("T", 0.5), "started; accuracy 1.0; ended");
  EXPECT_EQ(accuracyAfter("Y", 0.77), "started; accuracy 0.5; ended");
  EXPECT_NEAR(Find<RectTransform>("Marker").AnchoredPosition().x, 40, 4);
}

TEST_F(InputKinds, TheJoystickShowsUnderTheFingerAndDrivesTheMoverAtAnyFrameRate) {
  Load(R"({Canvas: {}, TestInputSelector: {_inputSelection: MovingJoystick},
           MovingJoystickGraphics: {_joystickArea: Base, _joystick: Knob},
           children: [{name: Base, Rect: {size: [10, 10]}}, {name: Knob, Rect: {size: [10, 10]}}]})");
  for (const int rate : {30, 144}) {
    frameSeconds = 1.0 / rate;
    const SceneObject& mover = Load("ExampleMovingScript:");
    Step();
    // As many frames as the rate make one second at each point, so the mover should get equally
    // far at either rate.
    Stroke({{100, 100}, {180, 100}}, rate);
    RunFor(0.1);
    // A second at full speed, less what is lost in the sixth of a second that it takes to get there.
    EXPECT_LT(glm::distance(mover.Position(), Vec3(9.2f, 0, 0)), 0.2f) << rate;
    EXPECT_NEAR(mover.Forward().x, 1, 1e-3);
    // The knob goes at most 50 from its base, so a finger at 180 pulls the base to 130.
    EXPECT_LT(glm::distance(Find("Base").Position2D(), Vec2(130, 100)), 0.01f);
    EXPECT_LT(glm::distance(Find("Knob").Position2D(), Vec2(180, 100)), 0.01f);
  }
}

} // namespace
} // namespace Ferrowin
