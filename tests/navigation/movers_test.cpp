/*
 * Runs the components and the manager that move transforms, and compares where the objects end up
 * with expected positions. Scripts set up the scene and make the checks, passing objects between
 * the `Lua` calls of a test as globals, and frames run in between to let the movers act.
 */
#include "support/host_test.h"

namespace Tessark {
namespace {

class MoversTest : public HostTest {
 protected:
  MoversTest() {
    Lua(R"(
      mover = Tessark.GameMgr.instance.move_mgr
      a, b = Engine.SceneObject("a").transform, Engine.SceneObject("b").transform
    )");
  }
};

TEST_F(MoversTest, AMoveRestartsFromWhereItIsAndEndsOnItsTarget) {
  Lua("mover:MoveTo(a, Vector3(8, 0, 0), 1) mover:MoveTo(b, Vector3(0, 1, 0), 0)");
  RunSeconds(0.25);
  // A quarter of the way to x = 8 is 2. The second move replaces the first and starts from (2, 0,
  // 0), so half a second later `a` is at (2, 2, 0) and the list holds one move, not two.
  Lua("near(a.position.x, 2) same(b.position.y, 1) mover:MoveTo(a, Vector3(2, 4, 0), 1)");
  RunSeconds(0.5);
  Lua("near(a.position, Vector3(2, 2, 0)) same(mover.move_list.Count, 1)");
  RunSeconds(0.6);
  Lua(R"(
    same(a.position, Vector3(2, 4, 0)) same(mover.move_list.Count, 0)
    fails("not finite", mover.MoveTo, mover, a, Vector3(0 / 0, 0, 0), 1)
    fails("Transform expected, got nil", mover.StopMoveTo, mover, nil)
  )");
}

TEST_F(MoversTest, AFollowWinsOverAMoveAndEndsWithEitherObject) {
  Lua("mover:MoveTo(a, Vector3(9, 9, 9), 9) mover:LookAt(a, b) mover:MoveTo(b, Vector3(1, 2, 3), "
      "0)");
  RunFrames();
  // The nine-second move is stopped before `b` goes, so that it cannot carry `a` off the position
  // checked two frames later.
  Lua("same(a.position, Vector3(1, 2, 3)) mover:StopMoveTo(a) Engine.Object.Destroy(b.object)");
  RunFrames(2);
  Lua("same(a.position, Vector3(1, 2, 3)) same(mover.follow_list.Count + mover.delete_cache.Count, "
      "0)");
}

TEST_F(MoversTest, FollowUtilKeepsToTheParentItStartedUnder) {
  Lua(R"(
    child = Engine.SceneObject("child").transform
    child.parent = a
    child.position = Vector3(0, 1, 0)
    add(Tessark.FollowUtil, child.object).follow_trans = b
  )");
  // This frame lets the component start while `a` is still the parent. The offset (0, 1, 0) from
  // `a` then holds, although the child is put under `b`.
  RunFrames();
  Lua("child.parent = b  a.position = Vector3(5, 0, 0)");
  RunFrames();
  Lua("near(child.position, Vector3(5, 1, 0))");
}

TEST_F(MoversTest, TrackGroundSetsDownOnItsLayersAndKeepsItsRecordsOnAMiss) {
  Spawn(
      R"({"name": "Water", "position": [0, -1.5, 0], "components": [{"type": "Engine.BoxCollider"}]})");
  Spawn(
      R"({"name": "Land", "layer": 8, "position": [0, -2.5, 0], "components": [{"type": "Engine.BoxCollider"}]})");
  // 256 is 1 << 8, the layer of Land, whose top is at y = -2; the offset adds 0.25 to x. Water,
  // with its top at -1, goes into the first record but does not hold the object up.
  Lua("track = add(Tessark.TrackGround, a.object) track.layerMask = 256 track.hit_point_offest = "
      "Vector3(0.25, 0, 0)");
  RunFrames();
  Lua(R"(
    near(a.position, Vector3(0.25, -2, 0), 1e-3)
    same(track.stay_raycast_trans, Land.transform) same(track.first_raycast_name, "Water")
    near(track.first_raycast_point, Vector3(0, -1, 0), 1e-3)
    a.position = Vector3(9, 0, 0)
  )");
  RunFrames();
  Lua("same(a.position, Vector3(9, 0, 0)) same(track.stay_raycast_name, 'Land')");
}

TEST_F(MoversTest, OnlyThePlayerRaisesTheWallFlag) {
  Lua(R"(
    add(Engine.BoxCollider, a.object).is_trigger = true
    wall = add(Map3dCheckIsWall, a.object)
    add(Engine.SphereCollider, b.object)
    player = add(Engine.CapsuleCollider).object
    player.tag = "Player"
    player.transform.position = Vector3(3, 0, 0)
  )");
  RunFrames(3);
  // The box and the capsule begin to touch somewhere between x = 1.1 and 0.9. The untagged sphere
  // starts inside the wall, and neither its being there nor its leaving may change the flag.
  Lua("same(wall.is_wall, false) player.transform.position = Vector3(0.9, 0, 0)");
  RunFrames(3);
  Lua("same(wall.is_wall, true) b.position = Vector3(9, 0, 0)");
  RunFrames(3);
  Lua("same(wall.is_wall, true) player.transform.position = Vector3(1.1, 0, 0)");
  RunFrames(3);
  Lua("same(wall.is_wall, false)");
}

class FollowPathTest : public HostTest {
 protected:
  FollowPathTest() {
    Spawn(
        R"({"name": "Road", "position": [0, 100, 0], "components": [{"type": "FollowPath"}], "children": [
      {"children": [{"position": [-1, 0, 0]}, {"position": [0, 0, 4]}]},
      {"position": [8, 0, 0], "components": [
        {"type": "NodePath", "handler1": [8, 0, 4], "handler2": [9, 0, 0]},
        {"type": "Tessark.NodeInfo", "segmentsForCurve": 4},
        {"type": "NodeBehaviour", "path": {"object": "Road"}, "node": 7}]},
      {"position": [8, 8, 0], "children": [{}, {}]}]})");
    Lua("path = Road:GetComponent(FollowPath.GetClassType()) path:CheckInitPoints()");
  }
};

TEST_F(FollowPathTest, GivesTheNodesOrSamplesOfTheCurvesBetweenThem) {
  // Sample 5 of 10 is the middle of the first curve: x = (3 * 8 + 8) / 8 = 4 and z = (3 * 4 + 3 *
  // 4) / 8 = 3. The second curve takes its 4 samples from `segmentsForCurve`, whatever number is
  // asked for. A loop adds a curve back to the first node, for 25 points in all. The moved node
  // shows in the samples only after `OnDrawGizmos`.
  Lua(R"(
    path.loop = true
    same(path:GetBerzierPoints(10).Count, 3) same(path:HaveChange(), false)
    path.pathReturn = true
    path.berzierPath = true
    local open = path:GetBerzierPointsArray(10)
    same(open.Length, 1 + 10 + 4)
    near(open[5], Vector3(4, 100, 3)) near(open[14], Vector3(8, 108, 0))
    same(path:GetBerzierPointsArray(-1).Length, 1 + 4)
    fails("samples", path.GetBerzierPoints, path, 2 ^ 31 - 1)

    local first = path.points:Get(0)
    same(path:IsBerzier(first:GetChild(0)), false) same(path:IsBerzier(first:GetChild(1)), true)
    first.position = Vector3(1, 1, 1)
    path.loop = true
    same(path:GetBerzierPointsArray(10)[0], Vector3(0, 100, 0))
    path:OnDrawGizmos()
    local closed = path:GetBerzierPointsArray(10)
    same(closed.Length, 1 + 10 + 4 + 10) near(closed[24], Vector3(1, 1, 1))
  )");
}

TEST_F(FollowPathTest, MarkersRegisterAndMissingHandlesAreErrors) {
  // The markers need a frame to register before node 7 is looked up. The bare child added below
  // has no handles, which becomes an error once curves are asked for.
  RunFrames();
  Lua(R"(
    same(path:GetNodeBehaviour(7).transform, path.points:Get(1)) same(path:GetNodeBehaviour(0), nil)
    Engine.SceneObject("bare").transform.parent = Road.transform
    same(path:HaveChange(), true)
    path:CheckInitPoints()
    path.berzierPath = true
    fails("out of range", path.GetBerzierPoints, path, 10)
  )");
}

}  // namespace
}  // namespace Tessark
