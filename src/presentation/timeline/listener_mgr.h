#pragma once

#include <string>

#include "core/lua/lua_table.h"
#include "platform/audio/audio_clip.h"

namespace Tessark {

/// The hooks through which notifies ask the scripts for a camera shake or a sound. A hook is a
/// function and the table that it gets first; one of a closed state counts as not registered.
class ListenerMgr : public ScriptComponent {
 public:
  Shared<LuaTable> camera_shake_obj;
  Shared<LuaFunction> camera_shake_func;
  Shared<LuaTable> play_sound_obj;
  Shared<LuaFunction> play_sound_func;

  void RegisterCameraShake(Shared<LuaTable> obj, Shared<LuaFunction> func);
  void UnregisterCameraShake() { RegisterCameraShake(nullptr, nullptr); }

  void RegisterPlaySound(Shared<LuaTable> obj, Shared<LuaFunction> func);
  void UnregisterPlaySound() { RegisterPlaySound(nullptr, nullptr); }

  /// These two answer whether there was a hook to call.
  bool CameraShake(const std::string& shake_type, Ref<SceneObject> game_obj, bool is_important);
  bool PlaySound(const Shared<AudioClip>& sound, float sound_range, const Vector3& offset,
                 Ref<SceneObject> attach_target);

  static void Declare(Class<ListenerMgr>& c);
};

}  // namespace Tessark
