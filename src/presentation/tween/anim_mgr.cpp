/*
 * Runs the scripts' tweens and keeps the running ones in tables by target. A starter stops the
 * tweens that conflict with its new one, builds the tween and hands it to `Store`, which enters it
 * and hooks its kill. That hook tells the script and takes the entry out again, so the stop
 * methods only have to kill. `CleanAll` and `Sweep` clear tables in bulk, and `stop_call_back`
 * mutes every script call that goes through `CallLuaCBFuntion`.
 */
#include "presentation/tween/anim_mgr.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"

namespace Tessark {
namespace {

constexpr float kSweepSeconds = 300;

// Returns a shared copy, so the tween outlives the removal of its entry during its own kill. The
// key's type is deduced from the table alone, which lets callers pass a plain pointer for a `Ref`
// key.
template <class Key>
Shared<Tween> EntryOf(const AnimMgr::Table<Key>& table, const std::type_identity_t<Key>& key) {
  const Shared<Tween>* entry = table.Find(key);
  return entry ? *entry : nullptr;
}

// Leaves the removal to the hook from `Store`; a key without an entry is ignored.
template <class Key>
void _StopAnim(const std::type_identity_t<Key>& key, const AnimMgr::Table<Key>& table,
               bool complete) {
  if (const Shared<Tween> tween = EntryOf(table, key)) tween->Kill(complete);
}

/// Drops the entries whose target is gone, without a kill. With `force` it kills all others.
template <class Key>
void __CleanDeletList(AnimMgr::Table<Key>& table, bool force) {
  // Entries leave the table during the loop, here and through the kill hook, so it walks the keys
  // and not the table.
  for (const Key& key : table.Keys()) {
    // An id has no target that could vanish, so an `int` key always counts as existing.
    const bool exists = std::is_same_v<Key, int> || static_cast<bool>(key);
    if (exists && force) _StopAnim(key, table, false);
    if (!exists || force) table.Remove(key);
  }
}

// Changes only tweens that are in the tables now; a target without an entry in one of them is
// skipped there.
template <class Target, class... Tables>
void SetIndependent(Target& target, bool update, const Tables&... tables) {
  for (const Shared<Tween>& tween : {EntryOf(tables, &target)...}) {
    if (tween) tween->independent_update = update;
  }
}

Vector3 PositionOf(const Transform& trans, Space space) {
  return space == Space::kWorld ? trans.position() : trans.local_position();
}

// The position is read when the test is called, not when it is made. A destroyed target counts as
// not arrived.
auto IsAt(Ref<Transform> trans, Space space, const Vector3& pos) {
  return [=] { return trans && NearlyEqual(PositionOf(*trans, space), pos); };
}

constexpr auto kAlways = [] { return true; };

void Face(Transform& trans, Space space, const Vector3& point) {
  const Vector3 position = PositionOf(trans, space);
  // Coinciding points give no direction to look in, so the rotation stays.
  if (NearlyEqual(point, position)) return;
  const Quaternion look = LookRotation(point - position);
  space == Space::kWorld ? trans.set_rotation(look) : trans.set_local_rotation(look);
}

Shared<Tween> TintGraphic(UI::Graphic& graphic, const Color& end, float time) {
  return Tweens::Tint(
      graphic, end, time, [&graphic] { return graphic.color(); },
      [&graphic](const Color& color) { graphic.set_color(color); });
}

}  // namespace

// Enters the tween only after its hook is set, so that no entry lacks the code that removes it.
template <class Key, class Test>
Shared<Tween> AnimMgr::Store(Table<Key> AnimMgr::*table, std::type_identity_t<Key> key,
                             Shared<Tween> tween, Ease ease, Callback cb_func, Test is_finish) {
  tween->ease = ease;
  // `own` is a plain pointer used only for comparison; capturing the shared one would make the
  // tween keep itself alive.
  tween->OnKill([=, self = Ref(this), own = tween.get()] {
    if (self && cb_func) self->CallLuaCBFuntion(*cb_func, is_finish());
    // The callback may have stored a newer tween.
    if (self && EntryOf((*self).*table, key).get() == own) ((*self).*table).Remove(key);
  });

  // A tween is displaced when the callback of the one that was stopped for this started another.
  // Callbacks that always do so would displace each other for ever, so the second round is muted.
  if (const Shared<Tween> displaced = std::exchange((this->*table)[key], tween)) {
    // The new tween is already in the table, so the displaced one's hook sees a different entry
    // and leaves it. This line must read `displacing_` before the next one sets it, or the first
    // round would be muted too.
    const ScopedValue muted(stop_call_back, stop_call_back || displacing_);
    const ScopedValue displacing(displacing_, true);
    displaced->Kill();
  }
  return tween;
}

void AnimMgr::CleanAll() {
  // Muting comes first, as a callback could otherwise start a new tween while the tables are being
  // emptied.
  const ScopedValue muted(stop_call_back, true);
  for (Table<Ref<Transform>>* table : TransformTables()) __CleanDeletList(*table, true);
  __CleanDeletList(number_list, true);
  __CleanDeletList(image_color_list, true);
  __CleanDeletList(text_color_list, true);
  __CleanDeletList(text_list, true);
  __CleanDeletList(just_number_list, true);
}

Routine AnimMgr::Sweep() {
  for (;;) {
    // Taken anew after each sweep, so the first comes 300 s after the start and a long sweep does
    // not shorten the next wait. Unscaled time keeps it independent of the game's time scale.
    const float due = Time::unscaled_time() + kSweepSeconds;
    const Wait period = Wait::Until([due] { return Time::unscaled_time() >= due; });
    co_await period;
    for (Table<Ref<Transform>>* table : TransformTables()) __CleanDeletList(*table, false);
    __CleanDeletList(number_list, false);
  }
}

// An object with neither component is left as it is. Nothing enters the tables, so the stop
// methods do not affect these animations.
void AnimMgr::PlayAnim(SceneObject& game_obj, const std::string& anim_name) {
  if (const auto player = game_obj.GetComponent<ClipPlayer>()) return player->Play(anim_name);
  if (const auto animator = game_obj.GetComponent<Animator>()) animator->Play(anim_name);
}

// Jumps share `move_list` with moves and paths, so `StopMoveTo` ends them as well.
void AnimMgr::JumpTo(Transform& trans, Vector3 pos, float power, int num_jumps, float time,
                     bool snapping, Ease ease, Callback cb_func) {
  StopMoveAnim(trans);
  Store(&AnimMgr::move_list, &trans, Tweens::Jump(trans, pos, power, num_jumps, time, snapping),
        ease, cb_func, IsAt(&trans, Space::kWorld, pos));
}

void AnimMgr::MoveTo(Transform& trans, Vector3 pos, float time, Ease ease, Callback cb_func) {
  StartMove(trans, Space::kWorld, pos, time, ease, cb_func);
}

void AnimMgr::LocalMoveTo(Transform& trans, Vector3 pos, float time, Ease ease, Callback cb_func) {
  StartMove(trans, Space::kLocal, pos, time, ease, cb_func);
}

// World and local moves share one table and thus replace each other. The arrival test must use the
// same space as the tween.
void AnimMgr::StartMove(Transform& trans, Space space, Vector3 pos, float time, Ease ease,
                        Callback cb_func) {
  StopMoveAnim(trans);
  Store(&AnimMgr::move_list, &trans, Tweens::Move(trans, pos, time, space), ease, cb_func,
        IsAt(&trans, space, pos));
}

Shared<Tween> AnimMgr::MovePath(Transform& trans, const Path& path, float time, Ease ease,
                                Callback cb_func, PathType pathType, PathMode pathMode,
                                int resolution) {
  return StartPath(trans, Space::kWorld, path, time, ease, cb_func, pathType, pathMode, resolution);
}

Shared<Tween> AnimMgr::LocalMovePath(Transform& trans, const Path& path, float time, Ease ease,
                                     Callback cb_func, PathType pathType, PathMode pathMode,
                                     int resolution) {
  return StartPath(trans, Space::kLocal, path, time, ease, cb_func, pathType, pathMode, resolution);
}

Shared<Tween> AnimMgr::StartPath(Transform& trans, Space space, const Path& path, float time,
                                 Ease ease, Callback cb_func, PathType pathType, PathMode pathMode,
                                 int resolution) {
  const bool faces = !cb_func;
  // Checked before anything is stopped, so a rejected path leaves the current movement running.
  if (faces && path.size() < 2) throw Error("the path of {} needs two points", trans.name());
  StopMoveAnim(trans);
  const Shared<Tween> tween =
      Tweens::Path(trans, path, time, space, pathType, pathMode, resolution);
  if (faces) {
    Face(trans, space, path[1]);
    // The lambda holds its own copy of the path, since the caller's may be gone by then. With
    // three points the target faces `path[1]` at the start and `path[2]` at the first change; at
    // the second the counter is 3 and nothing turns.
    tween->OnWaypointChange([&trans, space, path, counter = size_t{1}](int) mutable {
      if (++counter < path.size()) Face(trans, space, path[counter]);
    });
  }
  return Store(&AnimMgr::move_list, &trans, tween, ease, cb_func, IsAt(&trans, space, path.back()));
}

Shared<Tween> AnimMgr::LocalMovePathOnWaypointChange(Transform& trans, const Path& path, float time,
                                                     Ease ease, LuaFunction& cb_func,
                                                     PathType pathType, PathMode pathMode,
                                                     int resolution) {
  StopMoveAnim(trans);
  const Shared<Tween> tween =
      Tweens::Path(trans, path, time, Space::kLocal, pathType, pathMode, resolution);
  // The script gets true only if the target stands at the last point at that moment. `Store`
  // receives no callback, so the kill itself tells the script nothing.
  tween->OnWaypointChange([self = Ref(this), func = Share(cb_func),
                           is_finish = IsAt(&trans, Space::kLocal, path.back())](int) {
    if (self) self->CallLuaCBFuntion(*func, is_finish());
  });
  return Store(&AnimMgr::move_list, &trans, tween, ease, nullptr, kAlways);
}

void AnimMgr::ScaleTo(Transform& trans, Vector3 vec, float time, Ease ease, Callback cb_func) {
  StopScaleTo(trans, false);
  Store(&AnimMgr::scale_list, &trans, Tweens::Scale(trans, vec, time), ease, cb_func,
        [target = Ref(&trans), vec] { return target && NearlyEqual(target->local_scale(), vec); });
}

void AnimMgr::PunchScaleTo(Transform& trans, Vector3 vec, float time, int vibrato,
                           float elasticity) {
  StopScaleTo(trans, false);
  const Shared<Tween> tween = Tweens::PunchScale(trans, vec, time, vibrato, elasticity);
  // Passing the tween's own ease makes the assignment in `Store` change nothing.
  Store(&AnimMgr::scale_list, &trans, tween, tween->ease, nullptr, kAlways);
}

void AnimMgr::RotationTo(Transform& trans, Quaternion rota, float time, Ease ease,
                         Callback cb_func) {
  StopRotationAnim(trans);
  Store(&AnimMgr::rotation_list, &trans, Tweens::Rotate(trans, rota, time), ease, cb_func,
        [target = Ref(&trans), rota] { return target && NearlyEqual(target->rotation(), rota); });
}

// Reports true in all cases, because the end rotation proves nothing: a spin by 360 degrees ends
// where it began.
void AnimMgr::SpinTo(Transform& trans, Vector3 vc, float time, Ease ease, RotateMode rotate_mode,
                     Callback cb_func) {
  StopRotationAnim(trans);
  Store(&AnimMgr::spin_list, &trans, Tweens::Spin(trans, vc, time, rotate_mode), ease, cb_func,
        kAlways);
}

void AnimMgr::AroundTo(Transform& trans, Vector3 point, Vector3 axis, float angle, float time,
                       Ease ease, Callback cb_func) {
  // Circling a point changes both position and rotation, so both groups must stop first.
  StopMoveAnim(trans);
  StopRotationAnim(trans);
  // The tween yields the total angle, but `RotateAround` needs the step. Values 0, 10 and 25 turn
  // the target by 0, 10 and 15, and an ease that overshoots turns it back by a negative step.
  const auto turn = [&trans, point, axis, last = 0.0f](float x) mutable {
    trans.RotateAround(point, axis, x - std::exchange(last, x));
  };
  Store(&AnimMgr::around_list, &trans, Tweens::Number(&trans, 0, angle, time, turn), ease, cb_func,
        kAlways);
}

void AnimMgr::NumberTo(UI::Text& text, float number_start, float number_end, float time, Ease ease,
                       Callback cb_func) {
  StopNumberTo(text, false);
  // The text holds only the truncated number, 3 for 3.9, so the exact value is kept beside it for
  // the arrival test.
  const auto current = std::make_shared<float>(0);
  const auto show = [&text, current](float x) {
    *current = x;
    // Adding 0 turns a negative zero into a plain one.
    text.set_text(fmt::format("{:.0f}", std::trunc(x) + 0.0f));
  };
  Store(&AnimMgr::number_list, &text, Tweens::Number(&text, number_start, number_end, time, show),
        ease, cb_func,
        [target = Ref(&text), current, number_end] { return target && *current == number_end; });
}

int AnimMgr::JustNumberTo(float number_start, float number_end, float time, Ease ease,
                          LuaFunction& cb_func) {
  // The first id is 1. Each count gets a fresh key, so there is nothing to stop beforehand.
  const int id = ++number_guid;
  const auto tell = [self = Ref(this), func = Share(cb_func), number_end](float x) {
    if (self) self->CallLuaCBFuntion(*func, x, x == number_end);
  };
  // The script is told at the steps and not at the kill, so stopping without completion is silent.
  Store(&AnimMgr::just_number_list, id,
        Tweens::Number(nullptr, number_start, number_end, time, tell), ease, nullptr, kAlways);
  return id;
}

void AnimMgr::ImageColorTo(UI::Image& image, Color value_end, float time, Ease, Callback cb_func) {
  StopImageColorTo(image, false);
  const Shared<Tween> tween = TintGraphic(image, value_end, time);
  Store(&AnimMgr::image_color_list, &image, tween, tween->ease, cb_func, kAlways);
}

// Colour has its own table, so a fade and a count can run on the same text.
void AnimMgr::TextColorTo(UI::Text& text, Color value_end, float time, Ease, Callback cb_func) {
  StopTextColorTo(text, false);
  const Shared<Tween> tween = TintGraphic(text, value_end, time);
  Store(&AnimMgr::text_color_list, &text, tween, tween->ease, cb_func, kAlways);
}

void AnimMgr::TextTo(UI::Text& text, const std::string& value_end, float time, Ease ease,
                     Callback cb_func) {
  StopTextTo(text, false);
  const auto show = [&text](const std::string& typed) { text.set_text(typed); };
  Store(&AnimMgr::text_list, &text, Tweens::Typing(text, value_end, time, show), ease, cb_func,
        kAlways);
}

// Leaves a turn about a point running; `StopMoveAnim` ends that too.
void AnimMgr::StopMoveTo(Transform& trans, bool complete) {
  _StopAnim(&trans, move_list, complete);
}

void AnimMgr::StopScaleTo(Transform& trans, bool complete) {
  _StopAnim(&trans, scale_list, complete);
}

void AnimMgr::StopRotationTo(Transform& trans, bool complete) {
  _StopAnim(&trans, rotation_list, complete);
}

void AnimMgr::StopSpinTo(Transform& trans, bool complete) {
  _StopAnim(&trans, spin_list, complete);
}

void AnimMgr::StopAroundTo(Transform& trans, bool complete) {
  _StopAnim(&trans, around_list, complete);
}

void AnimMgr::StopNumberTo(UI::Text& text, bool complete) {
  _StopAnim(&text, number_list, complete);
}

// An id whose count has ended is no longer in the table, so a late stop does nothing.
void AnimMgr::StopNumberTo(int guid, bool complete) { _StopAnim(guid, just_number_list, complete); }

void AnimMgr::StopImageColorTo(UI::Image& image, bool complete) {
  _StopAnim(&image, image_color_list, complete);
}

void AnimMgr::StopTextColorTo(UI::Text& text, bool complete) {
  _StopAnim(&text, text_color_list, complete);
}

void AnimMgr::StopTextTo(UI::Text& text, bool complete) { _StopAnim(&text, text_list, complete); }

// The flag is ignored, since completing the old tween would make the target jump before the new
// one starts.
void AnimMgr::StopMoveAnim(Transform& trans, bool) {
  StopAroundTo(trans, false);
  StopMoveTo(trans, false);
}

void AnimMgr::StopRotationAnim(Transform& trans, bool) {
  StopAroundTo(trans, false);
  StopSpinTo(trans, false);
  StopRotationTo(trans, false);
}

// Has to follow the start of a tween to affect it, as nothing is remembered for later ones.
void AnimMgr::SetUpdate(Transform& trans, bool update) {
  SetIndependent(trans, update, move_list, around_list, spin_list, scale_list);
}

void AnimMgr::SetUpdate(UI::Text& text, bool update) {
  SetIndependent(text, update, number_list, text_color_list);
}

void AnimMgr::SetUpdate(UI::Image& image, bool update) {
  SetIndependent(image, update, image_color_list);
}

}  // namespace Tessark
