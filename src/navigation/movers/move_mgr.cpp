#include "navigation/movers/move_mgr.h"

namespace Tessark {

void MoveMgr::MoveTo(Transform& trans, const Vector3& pos, float time) {
  if (!IsFinite(pos)) throw Error("{} cannot move to a point that is not finite", trans.name());
  move_list[&trans] = {&trans, trans.position(), pos, time};
}

/// `step` says whether its entry goes on.
template <class Info, class Step>
void MoveMgr::Pass(Dictionary<Ref<Transform>, Info>& list, const Step& step) {
  std::exception_ptr failure;
  list.ForEach([&](Ref<Transform> key, Info& info) {
    try {
      Transform* trans = info.trans.get();
      if (trans && step(*trans, info)) return;
    } catch (const std::exception&) {
      // Logged after the walk, since a logged error can reach a script.
      failure = std::current_exception();
    }
    delete_cache.Add(key);
  });
  for (const Ref<Transform>& key : delete_cache.items()) list.Remove(key);
  delete_cache.Clear();
  if (failure) Guard([&] { std::rethrow_exception(failure); });
}

void MoveMgr::OnUpdate() {
  Pass(move_list, [dt = Time::delta_time()](Transform& trans, MoveInfo& move) {
    move.current_time += dt;
    const bool goes_on = move.current_time < move.time;
    trans.set_position(goes_on ? LerpUnclamped(move.from, move.to, move.current_time / move.time)
                               : move.to);
    return goes_on;
  });
  Pass(follow_list, [](Transform& trans, const FollowInfo& info) {
    if (info.follow) trans.set_position(info.follow->position());
    return static_cast<bool>(info.follow);
  });
}

void MoveMgr::MoveInfo::Declare(Class<MoveInfo>& c) {
  c.Name("MoveMgr.MoveInfo").MembersWithoutClassTable();
  c.Field<&MoveInfo::trans>("trans");
  c.Field<&MoveInfo::from>("from");
  c.Field<&MoveInfo::to>("to");
  c.Field<&MoveInfo::time>("time");
  c.Field<&MoveInfo::current_time>("current_time");
}

void MoveMgr::FollowInfo::Declare(Class<FollowInfo>& c) {
  c.Name("MoveMgr.FollowInfo").MembersWithoutClassTable();
  c.Field<&FollowInfo::trans>("trans");
  c.Field<&FollowInfo::follow>("follow");
}

void MoveMgr::Declare(Class<MoveMgr>& c) {
  c.Name("MoveMgr").Base<ScriptComponent>();
  c.Method<&MoveMgr::MoveTo>("MoveTo");
  c.Method<&MoveMgr::StopMoveTo>("StopMoveTo");
  c.Method<&MoveMgr::Follow>("Follow");
  c.Method<&MoveMgr::StopFollow>("StopFollow");
  // Scripts rely on these two only following, without turning the object.
  /// The same as `Follow`: the object copies the other's position, and does not turn to it.
  c.Method<&MoveMgr::Follow>("LookAt");
  /// The same as `StopFollow`.
  c.Method<&MoveMgr::StopFollow>("StopLookAt");
  c.Field<&MoveMgr::move_list>("move_list", kScripted);
  c.Field<&MoveMgr::follow_list>("follow_list", kScripted);
  c.Field<&MoveMgr::delete_cache>("delete_cache", kScripted);
}

}  // namespace Tessark
