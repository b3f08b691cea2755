#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/lua/lua_function.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"

namespace Tessark {

/// The scripts' tweens, at most one per target in each table. Starting one first stops those that
/// it conflicts with. A `cb_func` may be none; otherwise it is told, when the tween ends for any
/// reason, whether the target has arrived.
class AnimMgr : public ScriptComponent {
 public:
  template <class Key>
  using Table = Dictionary<Key, Shared<Tween>>;
  using Callback = Shared<LuaFunction>;
  using Path = std::vector<Vector3>;

  /// These are the running tweens by their target, one table for each kind: turns, turns about a
  /// point, spins, scales, moves, counts in a text, image colours, text colours and texts, and the
  /// plain counts by their id. A tween leaves its table when it ends.
  Table<Ref<Transform>> rotation_list;
  Table<Ref<Transform>> around_list;
  Table<Ref<Transform>> spin_list;
  Table<Ref<Transform>> scale_list;
  Table<Ref<Transform>> move_list;
  Table<Ref<UI::Text>> number_list;
  Table<Ref<UI::Image>> image_color_list;
  Table<Ref<UI::Text>> text_color_list;
  Table<Ref<UI::Text>> text_list;
  Table<int> just_number_list;

  /// Kills every tween where it is, without the script callbacks.
  void CleanAll();

  /// Plays a clip of the object's clip player, or failing that a state of its animator.
  void PlayAnim(SceneObject& game_obj, const std::string& anim_name);

  /// Moves the target to `pos` in world space in `time` seconds, in `num_jumps` jumps of `power`
  /// world units high; `snapping` rounds the position to whole units.
  void JumpTo(Transform& trans, Vector3 pos, float power, int num_jumps, float time, bool snapping,
              Ease ease, Callback cb_func);
  /// Moves the target to `pos` in world space in `time` seconds.
  void MoveTo(Transform& trans, Vector3 pos, float time, Ease ease, Callback cb_func);
  /// Moves the target to `pos` in its parent's space in `time` seconds.
  void LocalMoveTo(Transform& trans, Vector3 pos, float time, Ease ease, Callback cb_func);

  /// Moves the target along the points in world space in `time` seconds, and gives the tween.
  /// Without a callback it needs two points, and turns the target toward each next one.
  Shared<Tween> MovePath(Transform& trans, const Path& path, float time, Ease ease,
                         Callback cb_func, PathType pathType, PathMode pathMode, int resolution);
  /// The same in the parent's space.
  Shared<Tween> LocalMovePath(Transform& trans, const Path& path, float time, Ease ease,
                              Callback cb_func, PathType pathType, PathMode pathMode,
                              int resolution);

  /// Calls back at every waypoint instead of at the end.
  Shared<Tween> LocalMovePathOnWaypointChange(Transform& trans, const Path& path, float time,
                                              Ease ease, LuaFunction& cb_func, PathType pathType,
                                              PathMode pathMode, int resolution);

  /// Scales the target to `vec` in `time` seconds.
  void ScaleTo(Transform& trans, Vector3 vec, float time, Ease ease, Callback cb_func);
  /// Shakes the target's scale by `vec` and back in `time` seconds, `vibrato` times, springing back
  /// by `elasticity`, 0 … 1; there is no callback.
  void PunchScaleTo(Transform& trans, Vector3 vec, float time, int vibrato, float elasticity);
  /// Turns the target to the rotation `rota` in `time` seconds.
  void RotationTo(Transform& trans, Quaternion rota, float time, Ease ease, Callback cb_func);

  /// Turns the target by the Euler angles `vc`, in degrees, in `time` seconds; its callback
  /// always gets true.
  void SpinTo(Transform& trans, Vector3 vc, float time, Ease ease, RotateMode rotate_mode,
              Callback cb_func);
  /// Turns the target about `point` and `axis` by `angle` degrees in `time` seconds; its callback
  /// always gets true.
  void AroundTo(Transform& trans, Vector3 point, Vector3 axis, float angle, float time, Ease ease,
                Callback cb_func);

  /// Counts in the text from `number_start` to `number_end` in `time` seconds, in whole numbers.
  void NumberTo(UI::Text& text, float number_start, float number_end, float time, Ease ease,
                Callback cb_func);

  /// Calls back at every step with the value, and whether it is the last. Returns a new id.
  int JustNumberTo(float number_start, float number_end, float time, Ease ease,
                   LuaFunction& cb_func);

  /// Fades the image's colour to `value_end` in `time` seconds, ignoring `ease`; its callback
  /// always gets true.
  void ImageColorTo(UI::Image& image, Color value_end, float time, Ease ease, Callback cb_func);
  /// Fades the text's colour to `value_end` in `time` seconds, ignoring `ease`; its callback always
  /// gets true.
  void TextColorTo(UI::Text& text, Color value_end, float time, Ease ease, Callback cb_func);
  /// Types `value_end` into the text in `time` seconds; its callback always gets true.
  void TextTo(UI::Text& text, const std::string& value_end, float time, Ease ease,
              Callback cb_func);

  /// These stop the target's tween of their kind, where there is one; with `complete` the tween
  /// first jumps to its end.
  void StopMoveTo(Transform& trans, bool complete);
  void StopScaleTo(Transform& trans, bool complete);
  void StopRotationTo(Transform& trans, bool complete);
  void StopSpinTo(Transform& trans, bool complete);
  void StopAroundTo(Transform& trans, bool complete);
  void StopNumberTo(UI::Text& text, bool complete);
  void StopNumberTo(int guid, bool complete);
  void StopImageColorTo(UI::Image& image, bool complete);
  void StopTextColorTo(UI::Text& text, bool complete);
  void StopTextTo(UI::Text& text, bool complete);

  /// Stops whatever moves the target; never with completion.
  void StopMoveAnim(Transform& trans, bool complete = false);
  /// Stops whatever turns the target; never with completion.
  void StopRotationAnim(Transform& trans, bool complete = false);

  /// Lets the target's tweens run on real time, except those of `RotationTo` and `TextTo`.
  void SetUpdate(Transform& trans, bool update);
  void SetUpdate(UI::Text& text, bool update);
  void SetUpdate(UI::Image& image, bool update);

  /// Runs the tween at `scale` times its speed.
  void SetTimeScale(Tween& tween, float scale) { tween.set_time_scale(scale); }

  static void Declare(Class<AnimMgr>& c);

 private:
  void OnStart() override { StartRoutine(Sweep()); }

  Routine Sweep();

  /// The tables keyed by a transform, to be walked and changed in place.
  std::array<Table<Ref<Transform>>*, 5> TransformTables() {
    return {&rotation_list, &around_list, &spin_list, &scale_list, &move_list};
  }

  /// Gives the tween its ease and its kill callback, and enters it. `is_finish` is asked at the
  /// end.
  template <class Key, class Test>
  Shared<Tween> Store(Table<Key> AnimMgr::*table, std::type_identity_t<Key> key,
                      Shared<Tween> tween, Ease ease, Callback cb_func, Test is_finish);

  void StartMove(Transform& trans, Space space, Vector3 pos, float time, Ease ease,
                 Callback cb_func);
  Shared<Tween> StartPath(Transform& trans, Space space, const Path& path, float time, Ease ease,
                          Callback cb_func, PathType pathType, PathMode pathMode, int resolution);

  template <class... Args>
  void CallLuaCBFuntion(LuaFunction& func, const Args&... arguments) const {
    if (!stop_call_back) func.Invoke(arguments...);
  }

  /// Mutes the script callbacks.
  bool stop_call_back = false;
  int number_guid = 0;
  bool displacing_ = false;
};

}  // namespace Tessark
