/*
 * Loads small scenes from text and checks three component helpers: a replacer taking over from the
 * component before it, references filled on their own, and a line texture that scrolls. The types
 * are registered first so that scene text can create them by name.
 */
#include "core/util/advanced_mb.h"
#include "core/util/line_renderer_move_uv.h"
#include "core/util/replacer_mb.h"
#include "engine/scene/registry.h"
#include "support/scene_test.h"

namespace Ferrowin {
namespace {

struct Mover : ReplacerMB {
  float speed = 1;
  AUTHORED(Mover, speed)
};
struct Walker : Mover {
  AUTHORED(Walker)
};
struct Flier : Mover {
  AUTHORED(Flier)
};
struct Gatherer : AdvancedMB {
  Gatherer() {
    AutoFill(chosen);
    AutoFill(first);
    AutoFill(all);
  }
  Ref<Mover> chosen, first;
  std::vector<Ref<Mover>> all;
  AUTHORED(Gatherer, chosen)
};
REGISTER_TYPE(Mover);
REGISTER_TYPE(Walker);
REGISTER_TYPE(Flier);
REGISTER_TYPE(Gatherer);

using ComponentTools = SceneTest;

TEST_F(ComponentTools, AReplacerTakesOverTheComponentBeforeIt) {
  // Only Walker is given a speed, so the 4 read from Flier has to be carried over; its own default
  // is 1.
  const SceneObject& object = Load("{Walker: {speed: 4}, Flier: {}}");
  EXPECT_FALSE(object.GetComponent<Walker>());
  EXPECT_EQ(object.GetComponent<Flier>()->speed, 4);
}

TEST_F(ComponentTools, MarkedFieldsAreFilledUnlessAuthored) {
  const auto& gatherer = *Load(R"(
    Gatherer: {chosen: B}
    children: [{name: A, active: false, Walker: {}}, {name: B, Flier: {}}])")
                              .GetComponent<Gatherer>();
  EXPECT_EQ(gatherer.chosen->Object().name, "B");
  // A is inactive and still found, both here and in the list of two.
  EXPECT_EQ(gatherer.first->Object().name, "A");
  EXPECT_EQ(gatherer.all.size(), 2u);
}

TEST_F(ComponentTools, ALineScrollsWithGameTime) {
  const SceneObject& line =
      Load("{LineRenderer: {}, LineRendererMoveUV: {_uvScrollSpeed: 2, _moveMode: Vertical}}");
  // Speed 2 over 3 seconds gives 6.
  RunFor(3);
  EXPECT_LT(glm::distance(line.GetComponent<LineRenderer>()->material->textureOffset, Vec2(0, 6)), 0.05f);
}

} // namespace
} // namespace Ferrowin
