#pragma once

#include "core/engine.h"
#include "platform/render/camera.h"

namespace Tessark {

/// Keeps a UI element over a scene object, on a canvas that is centred on the world's origin.
class UpdateUIPosition : public ScriptComponent {
 public:
  /// The scene object that the element keeps over; none leaves it where it is.
  Ref<SceneObject> sence_obj;
  /// In world units.
  Vector3 diff_pos;
  /// The camera through which the scene object is seen.
  Ref<Camera> camera_obj;
  /// Active only while `sence_obj` is visible; the element stays put meanwhile.
  Ref<SceneObject> hide_obj;

  /// Sets the scene object and the camera.
  void SetAllSenceObjAndCamera(Ref<SceneObject> obj, Ref<Camera> camera);
  /// Sets the scene object to keep over.
  void SetSenceObj(Ref<SceneObject> obj) { sence_obj = obj; }
  /// Sets the camera through which it is seen.
  void SetCamera(Ref<Camera> camera) { camera_obj = camera; }
  /// Stops following; the element stays where it is.
  void RemoveSenceObj() { sence_obj = nullptr; }
  /// Sets the offset from the scene object, in world units along x and y.
  void SetDiffPos(float x, float y) { diff_pos = {x, y, 0}; }
  /// Sets the object that is shown only while the scene object is visible, and shows it now.
  void SetHideGameObj(SceneObject& obj);

  static void Declare(Class<UpdateUIPosition>& c);

 private:
  void OnLateUpdate() override;

  bool in_view = true;
};

}  // namespace Tessark
