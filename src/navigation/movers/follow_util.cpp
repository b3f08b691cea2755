/*
 * Records the starting parent and the offset from it, then sets the position from both once the
 * object has another parent.
 */
#include "navigation/movers/follow_util.h"

namespace Tessark {

void FollowUtil::OnStart() {
  follow_trans = transform().parent();
  if (follow_trans) offset = transform().position() - follow_trans->position();
}

void FollowUtil::OnUpdate() {
  // Under the starting parent this writes no position.
  if (!follow_trans || follow_trans == transform().parent()) return;
  transform().set_position(follow_trans->position() + offset);
}

void FollowUtil::Declare(Class<FollowUtil>& c) {
  c.Name("Tessark.FollowUtil").Base<ScriptComponent>();
  c.Field<&FollowUtil::offset>("offset");
  c.Field<&FollowUtil::follow_trans>("follow_trans");
}

}  // namespace Tessark
