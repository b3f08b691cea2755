/*
 * Passes the navigation types to `Register` one by one, so that a single call covers grid search,
 * movers and waypoints. Only types listed here are covered, so a new one needs its own line.
 */
#include "navigation/classes.h"

#include "navigation/grid/a_star.h"
#include "navigation/grid/grid_records.h"
#include "navigation/movers/follow_util.h"
#include "navigation/movers/map_3d_check_is_wall.h"
#include "navigation/movers/move_mgr.h"
#include "navigation/movers/track_ground.h"
#include "navigation/waypoints/follow_path.h"

namespace Tessark {

void RegisterNavigationClasses() {
  Register<AStar>();
  Register<AStarGridUnit>();
  Register<AStarResult>();
  Register<Vector2P>();

  Register<MoveMgr>();
  Register<FollowUtil>();
  Register<TrackGround>();
  Register<Map3dCheckIsWall>();

  Register<FollowPath>();
  Register<NodePath>();
  Register<NodeBehaviour>();
}

}  // namespace Tessark
