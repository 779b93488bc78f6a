/*
 * Checks how YAML content is packed, both when it is wrong and when templates are combined. The
 * first test writes one faulty template at a time into a temporary content folder, packs it and
 * reads the errors back; the second defines templates in memory and inspects the scene object
 * built from them.
 */
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "pack/content_tree.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Packing = SceneTest;

TEST_F(Packing, AMistakeIsReportedWithFileLineAndKey) {
  // Each YAML text is paired with a part of the message it must cause.
  const std::pair<std::string, std::string> cases[] = {
      {"Teleporter: {}", "Teleporter: unknown component"},
      {"Rigidbody2D: {weight: 2}", "weight: unknown field"},
      {"Rigidbody2D: {mass: heavy}", "mass: expected a number"},
      {"FollowConstraint: {source: Nobody}", "source: \"Nobody\" names no object"},
      {"SpriteRenderer: {sprite: no/picture}", "sprite: \"no/picture\" names no"},
      {"Button: {onClick: Animator.Dance}", "'Animator.Dance' names no registered method"},
      {"layer: Attic", "layer: \"Attic\" names no layer"},
      {"children: [{from: nothing}]", "from: there is no template 'nothing'"},
      {"children: [{from: wrong}]", "from: the template contains itself"},
      {"at: [1, 2]]", ""},
      {"sounds: {hum: {clips: [no/sound]}}\ntype: SoundBank", "clips: \"no/sound\" names no sound"},
  };
  for (const auto& [yaml, complaint] : cases) {
    const DataFolder::Temporary folder;
    std::filesystem::create_directory(folder.Path() + "/templates");
    Files::Replace(folder.Path() + "/templates/wrong.yaml", "# A comment.\n\n" + yaml + "\n");
    Pack::ContentTree content(folder.Path());
    content.Pack();
    EXPECT_THAT(content.Errors(),
                ElementsAre(AllOf(HasSubstr("templates/wrong.yaml:3: "), HasSubstr(complaint))))
        << yaml;
  }
}

TEST_F(Packing, TemplatesTakeParamsAndOverrides) {
  Define("post", R"(
    params: {height: 1, label: plain}
    Rigidbody2D: {mass: 4, gravityScale: 2}
    children:
      - {name: Top, at: [0, $height], tag: "${label} top"}
      - {name: Flag})");
  // Sets one of the parameters of `post` and drops its body, but leaves `label` open for whoever
  // uses this template.
  Define("tall_post", "{from: post, height: 5, Rigidbody2D: remove}");

  // Three layers meet here: `height` 5 comes from tall_post, `label` red from this object, and the
  // override reaches Top inside the template. Flag is removed and Bird is added after the
  // template's own children, which leaves Top and Bird.
  const SceneObject& post = Load(
      "{from: tall_post, label: red, override: {Top: {scale: 2}, Flag: remove}, children: [{name: Bird}]}");
  EXPECT_TRUE(post.Components().empty());
  ASSERT_EQ(post.Children().size(), 2u);
  EXPECT_EQ(post.Children()[1]->name, "Bird");
  const SceneObject& top = *post.Find("Top");
  EXPECT_EQ(top.tag, "red top");
  EXPECT_EQ(top.LocalPosition().y, 5);
  EXPECT_EQ(top.LocalScale().x, 2);
}

} // namespace
} // namespace Engine
