/*
 * Covers scripts that turn height into depth, order siblings, fade ornaments and place a
 * background camera. Each test spawns small JSON trees, runs frames so that the components act,
 * and compares positions, child order or colours from C++ or Lua. Where a test has several steps,
 * the later ones rely on the state the earlier ones left.
 */
#include "platform/scene/scene.h"
#include "presentation/ordering/sibling_sorter.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

using OrderingTest = HostTest;

std::string ChildNames(const SceneObject& parent) {
  std::string names;
  for (const Transform* child : parent.transform().children()) names += child->name();
  return names;
}

TEST_F(OrderingTest, HeightBecomesDepthAndChildrenAreSpread) {
  Spawn(R"({"name": "Tree", "position": [1, 3, 0],
      "components": [{"type": "SpriteLayerUtil", "recursion": true, "floor_heright": 10}], "children": [
        {"name": "Own", "components": [{"type": "SpriteLayerUtil", "not_change_child": true}],
         "children": [{"name": "Kept", "position": [0, 0, 5]}]},
        {"name": "Second", "position": [7, 8, 9], "children": [{"name": "A"}, {"name": "B"}]}]})");
  RunFrames();
  // The depth is the floor height plus twice the height: 10 + 2 * 3 = 16, and 6 for Own, which
  // sets its own depth without a floor height. A second child moves to -0.002 and, one level down,
  // to -0.0002, while x and y stay.
  Lua(R"(
    local function at(path) return Tree.transform:Find(path).local_position end
    near(Tree.transform.position, Vector3(1, 3, 16))
    near(at("Second"), Vector3(7, 8, -0.002), 1e-7)
    near(at("Second/B").z, -0.0002, 1e-7)
    same(at("Own/Kept").z, 5)
    near(Tree.transform:Find("Own").position.z, 6)
  )");
}

TEST_F(OrderingTest, SiblingsAreSortedFromHighToLowAndThenLeftAlone) {
  const auto group = [&](const std::string& type) {
    return Spawn(R"({"name": "Group", "components": [{"type": ")" + type + R"("}], "children": [
        {"name": "a", "position": [0, 1, 0]}, {"name": "b", "position": [0, 3, 0]},
        {"name": "c", "position": [0, 2, 0]}, {"name": "d", "position": [0, 3, 0]}]})");
  };
  const Ref<SceneObject> always = group("Tessark.SiblingMgr");
  const Ref<SceneObject> on_request = group("Tessark.UpdateChildSiblingIndex");
  RunFrames();
  EXPECT_EQ(ChildNames(*always), "bdca");
  EXPECT_EQ(ChildNames(*on_request), "abcd");
  // Both objects are named Group, and the script has to get the later one, which alone has this
  // component. The tie of b and d keeps its order.
  Lua("Group:GetComponent(Tessark.UpdateChildSiblingIndex.GetClassType()):UpdateSiblingIndex()");
  EXPECT_EQ(ChildNames(*on_request), "bdca");

  // Sorted children must not be written again, or the hierarchy would count as changed in each
  // frame.
  const uint64_t version = Use<Scene>().hierarchy_version();
  RunFrames();
  EXPECT_EQ(Use<Scene>().hierarchy_version(), version);
  // The two 3s are a tie: a bubble sort that swapped equal heights would never settle.
  std::vector<SiblingSorter::Child> in_order{
      {nullptr, 3}, {nullptr, 3}, {nullptr, 2}, {nullptr, 1}};
  EXPECT_EQ(SiblingSorter::BubbleSort(in_order), 1);
}

TEST_F(OrderingTest, OrnamentsFadeOnlyForThePlayer) {
  Spawn(R"({"name": "Roof", "children": [
      {"name": "Tile", "active": false, "components": [{"type": "Engine.SpriteRenderer", "color": [1, 0, 0]}]},
      {"name": "Under", "components": [{"type": "Engine.BoxCollider2D", "is_trigger": true},
        {"type": "Tessark.UpdateOrnamentAlpha", "alpha_value": 0.25},
        {"type": "Tessark.UpdateSpriteOrnamentAlpha"}]}]})");
  const auto walker = [&](const std::string& tag) {
    return Spawn(R"({"position": [5, 0, 0], "tag": ")" + tag + R"(", "components": [
        {"type": "Engine.BoxCollider2D"}, {"type": "Engine.RigidBody2D", "is_kinematic": true}]})");
  };
  const Ref<SceneObject> cat = walker("Cat");
  const Ref<SceneObject> player = walker("Player");
  // The look lists group alpha, green and sprite alpha. Green going from 0 to 1 shows that the red
  // tint is replaced by white, and it stays so after the player leaves. The cat changes nothing,
  // even by leaving while the player is inside.
  const std::tuple<Ref<SceneObject>, float, const char*> steps[] = {
      {cat, 0, "1 0 1"}, {player, 0, "0.25 1 0.5"}, {cat, 5, "0.25 1 0.5"}, {player, 5, "1 1 1"}};
  for (const auto& [who, x, look] : steps) {
    who->transform().set_position({x, 0, 0});
    RunFrames(5);
    EXPECT_EQ(Lua(R"(
      local color = Roof.transform:Find("Tile"):GetComponent(Engine.SpriteRenderer.GetClassType()).color
      return table.concat({Roof:GetComponent(Engine.UI.CanvasGroup.GetClassType()).alpha, color.g, color.a}, " ")
    )"),
              look);
  }
  EXPECT_EQ(SceneObject::Find("Roof/Under")->layer(), kIgnoreRaycastLayer);
}

TEST_F(OrderingTest, TheBackgroundCameraFollowsItsLine) {
  const Ref<SceneObject> rig = Spawn(R"({"position": [4, 93.81501, 0], "children": [
      {"position": [1, 0, 0], "components": [{"type": "SetMapSceneBgCameraPosition"}]},
      {"components": [{"type": "SetMapSceneBgCameraPosition", "bl": 2, "start_y": 93.81501}]}]})");
  // The second child's start_y equals the rig's height, so -107.7 belongs to a height difference
  // of 0. The first child's x of 1 is reset as well.
  RunFrames();
  EXPECT_THAT(rig->transform().GetChild(0).local_position(), IsNear(Vector3(0, 0, -22.1f)));
  EXPECT_THAT(rig->transform().GetChild(1).local_position(), IsNear(Vector3(0, 0, -107.7f)));
}

}  // namespace
}  // namespace Tessark
