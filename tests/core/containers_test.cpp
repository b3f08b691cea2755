/*
 * Pins down the exact results of the small container types and helpers, down to storage sizes,
 * ties and calls on empty objects. Expected values follow from the steps before them, so the order
 * of calls within a test matters. The singleton test alone starts an engine, because it adds
 * components to scene objects.
 */
#include "core/containers/better_list.h"
#include "core/containers/bezier_curve.h"
#include "core/containers/binary_heap.h"
#include "core/containers/field_markers.h"
#include "core/containers/msg_packet.h"
#include "core/containers/singleton.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

TEST(BetterListTest, GrowsByDoublingAndClearsWhatItRemoves) {
  BetterList<int> list;
  // Popping an empty list gives the default value and allocates nothing. The first Add then makes
  // room for 32 items, and the 33rd doubles that to 64.
  EXPECT_EQ(list.Pop(), 0);
  EXPECT_TRUE(list.buffer.empty());
  list.Add(1);
  EXPECT_EQ(list.buffer.size(), 32u);
  for (int i = 2; i <= 33; ++i) list.Add(i);
  EXPECT_EQ(list.buffer.size(), 64u);
  // Setting the size by hand drops items without clearing their slots. The steps below go from 1,
  // 2, 3 to 1, 9, 2, 3, then 1, 9, 2, 3, 8, since an index out of range appends, and end at 1, 9,
  // 3, 8.
  list.size = 3;
  list.Insert(1, 9);
  list.Insert(-1, 8);
  EXPECT_TRUE(list.Remove(2));
  // The value 30 is still in the buffer at index 29 but lies past the size, so Remove does not
  // find it. Indexing reaches it all the same, because the index is checked against the buffer and
  // not against the size.
  EXPECT_FALSE(list.Remove(30));
  EXPECT_EQ(list[4], 0);
  EXPECT_EQ(list[29], 30);
  EXPECT_THAT(list.ToArray(), ElementsAre(1, 9, 3, 8));
  EXPECT_EQ(list.buffer.size(), 4u) << "the storage is trimmed to the items";
  EXPECT_THAT([&] { list[4]; }, FailsWith("out of range"));
}

TEST(BetterListTest, SortKeepsEqualKeysInOrder) {
  BetterList<int> list;
  for (const int item : {31, 12, 21, 11}) list.Add(item);
  // Only the tens are compared, so 12 and 11 are equal and have to keep the order in which they
  // were added.
  list.Sort([](int a, int b) { return a / 10 - b / 10; });
  EXPECT_THAT(list.ToArray(), ElementsAre(12, 11, 21, 31));
}

TEST(BinaryHeapTest, GivesTheSmallestFirstAndRefusesWhenFull) {
  BinaryHeap<int> heap;
  for (const int item : {5, 3, 3, 4}) EXPECT_TRUE(heap.Add(item));
  // A new heap holds four items; a fifth is refused with false and leaves the others as they were.
  EXPECT_FALSE(heap.Add(1));
  EXPECT_EQ(heap.Remove(), 3);
  EXPECT_THAT(std::vector(heap.begin(), heap.end()), ElementsAre(3, 4, 5));
  EXPECT_TRUE(heap.Remove(4));
  // Two items, 3 and 5, are left here, so the four that follow fill the new capacity of six
  // exactly.
  heap.SetCapacity(6);
  for (const int item : {9, 2, 7, 1}) EXPECT_TRUE(heap.Add(item));
  for (const int item : {1, 2, 3, 5, 7, 9}) EXPECT_EQ(heap.Remove(), item);
  EXPECT_THAT([&] { heap.Peek(); }, FailsWith("Cannot remove item, heap is empty."));
}

TEST(BezierCurveTest, NewNodesFollowTheirNeighbours) {
  BezierCurve curve;
  EXPECT_THAT([&] { curve.GetPos(0); }, FailsWith("without nodes"));
  curve.AddNode(0);
  EXPECT_THAT(curve.nodes_[0].out_pos, IsNear(Vector3(0, 0, 10.0f / 3)));
  // An index past the end appends. The new node lands at z 20/3, twice the first node's handle of
  // 10/3, and its own handle lies a third of the way back: 20/3 - 20/9 = 40/9.
  curve.AddNode(99);
  EXPECT_THAT(curve.nodes_[1].in_pos, IsNear(Vector3(0, 0, 40.0f / 9)));
  EXPECT_THAT(curve.GetPos(1.5f), IsNear(Vector3(0, 0, 20.0f / 3)));
  EXPECT_LT(curve.length_, 20.0f / 3);
  // With only two nodes left, this removes nothing. The node added next goes in front at -20/3,
  // and removing the middle one then leaves a span from -20/3 to 20/3, which is 40/3 long.
  curve.RemoveNode(0);
  curve.AddNode(-5);
  EXPECT_THAT(curve.GetPos(-1), IsNear(Vector3(0, 0, -20.0f / 3)));
  curve.RemoveNode(1);
  EXPECT_NEAR(curve.length_, 40.0f / 3, 0.01f);
}

TEST(BezierCurveTest, EvenFractionsGiveEvenDistancesPastASegmentWithoutLength) {
  BezierCurve curve;
  const Vector3 bend(10, 0, 0);
  // The segments run 10 along x, then nowhere, then 10 along y, so a fraction of 0.25 is a
  // distance of 5. The handles are uneven: without the length table, halfway through the first
  // segment's parameter would already be at x = 8.
  curve.nodes_ = {
      {{}, {}, {8, 0, 0}}, {bend, bend, bend}, {bend, bend, {10, 5, 0}}, {{10, 10, 0}, {10, 9, 0}}};
  // The nodes were set directly, so nothing has been measured yet. Nodes 1 and 2 between them
  // touch all three segments.
  curve.OnNodeChange(1);
  curve.OnNodeChange(2);
  EXPECT_EQ(curve.nodes_[1].length, 0);
  // The table is linear between its 21 entries, which costs a little where the curve slows down.
  for (const float along : {2.0f, 5.0f, 8.0f}) {
    EXPECT_THAT(curve.GetPos(along / 20), IsNear(Vector3(along, 0, 0), 0.02f));
    EXPECT_THAT(curve.GetPos(0.5f + along / 20), IsNear(Vector3(10, along, 0), 0.02f));
  }
}

TEST(BezierCurveTest, AQueryNamesItsSegmentAndTheFractionOfIt) {
  BezierCurve curve;
  for (int i = 0; i < 3; ++i) curve.AddNode(i);
  // Two segments measured alike, so that the middle of the length is their common end exactly.
  curve.nodes_[1].length = curve.nodes_[0].length;
  curve.nodes_[1].length_map = curve.nodes_[0].length_map;
  // The total has to be summed again because the lengths above were changed by hand.
  curve.GenTotalLength();
  const struct {
    float percent;
    int node_index;
    float node_process;
    int at_node;
  } cases[] = {{-0.2f, 0, 0, 0}, {0, 0, 0, 0}, {0.5f, 0, 1, 1}, {1, 1, 1, 2}, {1.5f, 1, 1, 2}};
  for (const auto& wanted : cases) {
    int node_index = -1;
    float node_process = -1;
    const Vector3 position = curve.GetInfo(wanted.percent, node_index, node_process);
    EXPECT_EQ(node_index, wanted.node_index) << wanted.percent;
    EXPECT_EQ(node_process, wanted.node_process) << wanted.percent;
    EXPECT_THAT(position, IsNear(curve.nodes_[wanted.at_node].pos)) << wanted.percent;
  }
  int node_index = -1;
  float node_process = -1;
  curve.GetInfo(0.75f, node_index, node_process);
  EXPECT_EQ(node_index, 1);
  EXPECT_NEAR(node_process, 0.5f, 1e-6f);
}

TEST(FieldMarkersTest, EachConstructorKeepsItsOwnArgument) {
  EXPECT_TRUE(ToolTipsAttribute("tip", 1, 2, "alias", "", false, true).HasRange());
  EXPECT_TRUE(ToolTipsAttribute("tip", false, "alias", "", false, true).IsSceneObjectOverride());
  // A string literal converts to bool more readily than to std::string, so this call must be seen
  // to set the layer flag and not the override flag.
  const ToolTipsAttribute layer("tip", "alias", true, "other", false, true);
  EXPECT_TRUE(layer.TreatAsLayer() && !layer.IsSceneObjectOverride() && layer.DevOnly());
  EXPECT_EQ(layer.DependentProperty(), "other");
}

struct Lone : Singleton<Lone> {
  static void Declare(Class<Lone>& c) { c.Name("Test.Lone").Base<ScriptComponent>(); }
};

using SingletonTest = HostTest;

TEST_F(SingletonTest, ASecondInstanceSwitchesItselfOff) {
  StartEngine();
  const Ref<Lone> first = SceneObject::New("First")->AddComponent<Lone>();
  const Ref<Lone> second = SceneObject::New("Second")->AddComponent<Lone>();
  EXPECT_TRUE(first->object().IsKeptAlive() && !second->enabled());
  // Destroying the spare must not clear the instance, which still belongs to the first.
  second->DestroyNow();
  EXPECT_EQ(Lone::Instance(), first);
  first->DestroyNow();
  EXPECT_FALSE(Lone::CheckExist());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\t单件已存在！Lone / Lone / Second"),
                                        HasSubstr("\t找不到！Lone")));
}

}  // namespace
}  // namespace Tessark
