#pragma once

#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/stencil_materials.h"

namespace Engine::UI {

/// Clips what lies below its object to the shape of the graphic on it, and ray casts to its
/// rectangle. Masks nest eight deep; those further in clip nothing more.
class Mask : public ScriptComponent {
 public:
  /// Whether the graphic that shapes the mask is drawn too, or only clips what is below.
  bool show_mask_graphic = true;

  /// The object's mask, if that and its graphic run.
  static Mask* WorkingOn(const SceneObject& object);

  /// The stencil bits of the masks above the object, up to a canvas that sorts by itself.
  static int BitsAround(const SceneObject& object);

  /// Whether those masks, and the object's own, all take the point.
  static bool AllLetThrough(const SceneObject& object, const Vector2& screen_point,
                            Ref<Camera> camera);

  virtual bool IsRaycastLocationValid(const Vector2& screen_point, Ref<Camera> camera);

  /// What the graphic is drawn with to set the mask's bit, and to clear it again.
  Shared<Material> MaterialToBegin(const Shared<Material>& base);
  Shared<Material> MaterialToEnd(const Shared<Material>& base);

  static void Declare(Class<Mask>& c);

 private:
  Stencil StencilToBegin() const;

  Shared<Material> begin_material_;
  Shared<Material> end_material_;
};

}  // namespace Engine::UI
