/*
 * Checks how raw pointer events, fed between frames, are spread over the frames that follow.
 */
#include "engine/input/input.h"

#include "support/scene_test.h"

namespace Engine {
namespace {

using Kind = Input::PointerEvent::Kind;

TEST_F(SceneTest, ATapShorterThanAFrameIsStillAPressAndThenARelease) {
  Input::Feed(Input::PointerEvent{Kind::Press, {1, 1}});
  Input::Feed(Input::PointerEvent{Kind::Release, {2, 2}});
  Step();
  // Both events were waiting, but the first frame shows just the press and its position; the
  // release is kept for the next.
  EXPECT_TRUE(Input::Pointer().pressed && Input::Pointer().held);
  EXPECT_EQ(Input::Pointer().position, Vec2(1, 1));
  Step();
  EXPECT_TRUE(Input::Pointer().released && !Input::Pointer().held);
  Step();
  EXPECT_FALSE(Input::Pointer().released);
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(SceneTest, ASecondFingerDoesNotTakeThePointer) {
  Input::Feed(Input::PointerEvent{Kind::Press, {1, 1}, 7});
  Step();
  Input::Feed(Input::PointerEvent{Kind::Press, {50, 50}, 8});
  Input::Feed(Input::PointerEvent{Kind::Release, {50, 50}, 8});
  Step(2);
  // The second finger's release is seen in this frame, and its touch is still listed until the
  // next.
  EXPECT_EQ(Input::Touches().size(), 2u);
  EXPECT_TRUE(Input::Pointer().held);
  EXPECT_EQ(Input::Pointer().position, Vec2(1, 1));
}

} // namespace
} // namespace Engine
