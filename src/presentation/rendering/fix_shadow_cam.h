#pragma once

#include "core/engine.h"
#include "platform/render/camera.h"

namespace Tessark {

/// Pins its object at its first rotation and at a fixed x and y, following only the player's z.
class FixShadowCam : public ScriptComponent {
 public:
  /// Authored, and not read.
  Ref<Camera> cam;
  Ref<SceneObject> player_obj;

  static void Declare(Class<FixShadowCam>& c);

 private:
  void OnCreate() override { source_quat = transform().rotation(); }
  void OnLateUpdate() override;

  Quaternion source_quat;
};

}  // namespace Tessark
