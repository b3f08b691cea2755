#pragma once

#include "core/engine.h"

namespace Tessark {

/// Moves objects in straight lines, and has objects copy the positions of others.
class MoveMgr : public ScriptComponent {
 public:
  struct MoveInfo {
    Ref<Transform> trans;
    Vector3 from;
    Vector3 to;
    float time = 0;
    float current_time = 0;

    static void Declare(Class<MoveInfo>& c);
  };

  struct FollowInfo {
    Ref<Transform> trans;
    Ref<Transform> follow;

    static void Declare(Class<FollowInfo>& c);
  };

  /// The moves being made, by the object moved.
  Dictionary<Ref<Transform>, MoveInfo> move_list;
  /// The objects that copy another's position, by the object that copies.
  Dictionary<Ref<Transform>, FollowInfo> follow_list;
  /// The entries that a pass drops; empty between passes.
  List<Ref<Transform>> delete_cache;

  /// From where the object is now, in place of any move that it is making.
  void MoveTo(Transform& trans, const Vector3& pos, float time);
  /// Stops the object's move where it is; nothing without one.
  void StopMoveTo(Transform& trans) { move_list.Remove(&trans); }

  /// Makes `trans` copy the position of `follow` in every frame, in place of what it followed.
  void Follow(Transform& trans, Ref<Transform> follow) { follow_list[&trans] = {&trans, follow}; }
  /// Stops `trans` copying another's position.
  void StopFollow(Transform& trans) { follow_list.Remove(&trans); }

  static void Declare(Class<MoveMgr>& c);

 private:
  void OnUpdate() override;

  template <class Info, class Step>
  void Pass(Dictionary<Ref<Transform>, Info>& list, const Step& step);
};

}  // namespace Tessark
