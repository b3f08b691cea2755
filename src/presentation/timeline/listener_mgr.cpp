/*
 * Passes requests for camera shakes and sounds on to Lua functions that the scripts have
 * registered. Each hook is a pair of table and function, replaced as a whole by its Register
 * method. Both calls go through CallHook, which does nothing and returns false unless the two
 * halves are usable.
 */
#include "presentation/timeline/listener_mgr.h"

namespace Tessark {
namespace {

template <class... Args>
bool CallHook(Shared<LuaTable> obj, Shared<LuaFunction> func, const Args&... arguments) {
  if (!IsUsable(obj) || !IsUsable(func)) return false;
  func->CallWith(obj, arguments...);
  return true;
}

}  // namespace

void ListenerMgr::RegisterCameraShake(Shared<LuaTable> obj, Shared<LuaFunction> func) {
  // Both halves are replaced together, so a new function does not meet an old table. Unregistering
  // comes through here too, with two nulls.
  camera_shake_obj = std::move(obj);
  camera_shake_func = std::move(func);
}

void ListenerMgr::RegisterPlaySound(Shared<LuaTable> obj, Shared<LuaFunction> func) {
  play_sound_obj = std::move(obj);
  play_sound_func = std::move(func);
}

bool ListenerMgr::CameraShake(const std::string& shake_type, Ref<SceneObject> game_obj,
                              bool is_important) {
  return CallHook(camera_shake_obj, camera_shake_func, shake_type, game_obj, is_important);
}

bool ListenerMgr::PlaySound(const Shared<AudioClip>& sound, float sound_range,
                            const Vector3& offset, Ref<SceneObject> attach_target) {
  return CallHook(play_sound_obj, play_sound_func, sound, sound_range, offset, attach_target);
}

void ListenerMgr::Declare(Class<ListenerMgr>& c) {
  using T = ListenerMgr;
  c.Name("ListenerMgr").Base<ScriptComponent>();
  c.Method<&T::RegisterCameraShake>("RegisterCameraShake");
  c.Method<&T::UnregisterCameraShake>("UnregisterCameraShake");
  c.Method<&T::CameraShake>("CameraShake");
  c.Method<&T::RegisterPlaySound>("RegisterPlaySound");
  c.Method<&T::UnregisterPlaySound>("UnregisterPlaySound");
  c.Method<&T::PlaySound>("PlaySound");
  // The scripts can also reach the halves one by one through these fields, which is why CallHook
  // tests both at each call.
  c.Field<&T::camera_shake_obj>("camera_shake_obj", kScripted);
  c.Field<&T::camera_shake_func>("camera_shake_func", kScripted);
  c.Field<&T::play_sound_obj>("play_sound_obj", kScripted);
  c.Field<&T::play_sound_func>("play_sound_func", kScripted);
}

}  // namespace Tessark
