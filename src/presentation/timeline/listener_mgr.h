#pragma once

#include <string>

#include "core/lua/lua_table.h"
#include "platform/audio/audio_clip.h"

namespace Tessark {

/// The hooks through which notifies ask the scripts for a camera shake or a sound. A hook is a
/// function and the table that it gets first; one of a closed state counts as not registered.
class ListenerMgr : public ScriptComponent {
 public:
  /// These two are the camera shake's hook: the table that it gets first, and its function.
  Shared<LuaTable> camera_shake_obj;
  Shared<LuaFunction> camera_shake_func;
  /// These two are the sound's hook: the table that it gets first, and its function.
  Shared<LuaTable> play_sound_obj;
  Shared<LuaFunction> play_sound_func;

  /// Makes `func(obj, ...)` hear the timelines' camera shakes, in place of any before; neither
  /// may be nil, and `UnregisterCameraShake` removes them.
  void RegisterCameraShake(Shared<LuaTable> obj, Shared<LuaFunction> func);
  /// Removes the camera shake's function, after which a shake does nothing.
  void UnregisterCameraShake() { RegisterCameraShake(nullptr, nullptr); }

  /// Makes `func(obj, ...)` play the timelines' sounds, in place of any before; neither may be
  /// nil, and `UnregisterPlaySound` removes them.
  void RegisterPlaySound(Shared<LuaTable> obj, Shared<LuaFunction> func);
  /// Removes the sound's function, after which a sound does nothing.
  void UnregisterPlaySound() { RegisterPlaySound(nullptr, nullptr); }

  /// Calls the camera shake's hook as `func(obj, shake_type, game_obj, is_important)`; false
  /// when there is none.
  bool CameraShake(const std::string& shake_type, Ref<SceneObject> game_obj, bool is_important);
  /// Calls the sound's hook as `func(obj, sound, sound_range, offset, attach_target)`, the range
  /// in world units; false when there is none.
  bool PlaySound(const Shared<AudioClip>& sound, float sound_range, const Vector3& offset,
                 Ref<SceneObject> attach_target);

  static void Declare(Class<ListenerMgr>& c);
};

}  // namespace Tessark
