#pragma once

#include "core/engine.h"
#include "platform/render/camera.h"

namespace Tessark {

/// Keeps a UI element over a scene object, on a canvas that is centred on the world's origin.
class UpdateUIPosition : public ScriptComponent {
 public:
  Ref<SceneObject> sence_obj;
  /// In world units.
  Vector3 diff_pos;
  Ref<Camera> camera_obj;
  /// Active only while `sence_obj` is visible; the element stays put meanwhile.
  Ref<SceneObject> hide_obj;

  void SetAllSenceObjAndCamera(Ref<SceneObject> obj, Ref<Camera> camera);
  void SetSenceObj(Ref<SceneObject> obj) { sence_obj = obj; }
  void SetCamera(Ref<Camera> camera) { camera_obj = camera; }
  void RemoveSenceObj() { sence_obj = nullptr; }
  void SetDiffPos(float x, float y) { diff_pos = {x, y, 0}; }
  void SetHideGameObj(SceneObject& obj);

  static void Declare(Class<UpdateUIPosition>& c);

 private:
  void OnLateUpdate() override;

  bool in_view = true;
};

}  // namespace Tessark
