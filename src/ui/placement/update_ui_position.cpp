/*
 * After the frame's updates, projects the scene object through its camera into centred UI units,
 * scales these to world units and moves the element there. With a hide object set, the element
 * moves only while the target is visible, and the object is switched on and off as that changes.
 */
#include "ui/placement/update_ui_position.h"

#include "ui/placement/ui_util.h"

namespace Tessark {

void UpdateUIPosition::SetAllSenceObjAndCamera(Ref<SceneObject> obj, Ref<Camera> camera) {
  sence_obj = obj;
  camera_obj = camera;
}

void UpdateUIPosition::SetHideGameObj(SceneObject& obj) {
  hide_obj = &obj;
  // Has to agree with the activation below, because OnLateUpdate switches the object only when
  // visibility differs from this flag.
  in_view = true;
  obj.SetActive(true);
}

void UpdateUIPosition::OnLateUpdate() {
  if (!sence_obj) return;
  const Vector3 target = sence_obj->transform().position();
  // The camera is dereferenced as soon as there is a scene object, so it must be set by then. An
  // inactive target counts as not visible, even inside the view.
  const bool visible = UIUtil::IsPosInViewPort(*camera_obj, target) && sence_obj->active();
  if (!hide_obj || visible) {
    const Vector2 place = UIUtil::UISizeToWorld(UIUtil::WorldToUIPosCenterPct(target, *camera_obj));
    // A point in the camera's own plane has no place on the screen.
    if (IsFinite(place))
      transform().set_position(Vector3(place, transform().position().z) + diff_pos);
  }
  // Stores the new state and calls SetActive only on a change, not in every frame.
  if (hide_obj && std::exchange(in_view, visible) != visible) hide_obj->SetActive(visible);
}

void UpdateUIPosition::Declare(Class<UpdateUIPosition>& c) {
  using T = UpdateUIPosition;
  c.Name("UpdateUIPosition").Base<ScriptComponent>();
  c.Field<&T::sence_obj>("sence_obj");
  c.Field<&T::diff_pos>("diff_pos");
  c.Field<&T::camera_obj>("camera_obj");
  c.Field<&T::hide_obj>("hide_obj");
  c.Field<&T::in_view>("in_view", kAuthored);
  c.Method<&T::SetAllSenceObjAndCamera>("SetAllSenceObjAndCamera");
  c.Method<&T::SetSenceObj>("SetSenceObj");
  c.Method<&T::SetCamera>("SetCamera");
  c.Method<&T::RemoveSenceObj>("RemoveSenceObj");
  c.Method<&T::SetDiffPos>("SetDiffPos");
  c.Method<&T::SetHideGameObj>("SetHideGameObj");
}

}  // namespace Tessark
