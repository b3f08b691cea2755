/*
 * Works out the stencil settings for nested masks by walking up the hierarchy, and tests points
 * against the same chain. The graphic of a mask is drawn with the begin material to set the mask's
 * bit, what lies below is drawn while it is set, and the end material then clears it.
 */
#include "platform/ui/graphics/mask.h"

#include "platform/ui/canvas.h"

namespace Engine::UI {
namespace {

constexpr int kAllBits = 0xFF;

/// The next object up whose mask applies to this one, or null.
const SceneObject* Enclosing(const SceneObject& object) {
  const auto* canvas = object.FindComponent<Canvas>();
  // The walk stops above such a canvas, but a mask on the canvas's own object still counts for
  // what lies below it.
  if (canvas && (canvas->override_sorting || canvas->IsTopmost())) return nullptr;
  const Transform* parent = object.transform().parent().get();
  return parent ? &parent->object() : nullptr;
}

// No bits become 1, 1 becomes 3 and 3 becomes 7; 255 stays 255, so a ninth mask gets no bit.
int WithOneMore(int bits) { return (bits << 1 | 1) & kAllBits; }

}  // namespace

Mask* Mask::WorkingOn(const SceneObject& object) {
  auto* mask = object.FindComponent<Mask>();
  return mask && mask->IsRunning() && Graphic::RunningOn(object) ? mask : nullptr;
}

int Mask::BitsAround(const SceneObject& object) {
  int bits = 0;
  for (const SceneObject* at = Enclosing(object); at; at = Enclosing(*at)) {
    if (WorkingOn(*at)) bits = WithOneMore(bits);
  }
  return bits;
}

bool Mask::AllLetThrough(const SceneObject& object, const Vector2& screen_point,
                         Ref<Camera> camera) {
  for (const SceneObject* at = &object; at; at = Enclosing(*at)) {
    auto* mask = at->FindComponent<Mask>();
    if (mask && !mask->IsRaycastLocationValid(screen_point, camera)) return false;
  }
  return true;
}

bool Mask::IsRaycastLocationValid(const Vector2& screen_point, Ref<Camera> camera) {
  return !IsRunning() || RectTransform::Of(object()).ContainsScreenPoint(screen_point, camera);
}

Shared<Material> Mask::MaterialToBegin(const Shared<Material>& base) {
  return begin_material_ = Use<StencilMaterials>().Get(base, StencilToBegin());
}

Shared<Material> Mask::MaterialToEnd(const Shared<Material>& base) {
  Stencil stencil = StencilToBegin();
  // The write mask is unchanged, so this clears the mask's own bit and leaves those of the outer
  // masks.
  stencil.operation = StencilOperation::kZero;
  stencil.color_mask = 0;
  return end_material_ = Use<StencilMaterials>().Get(base, stencil);
}

Stencil Mask::StencilToBegin() const {
  const int around = BitsAround(object());
  // With one mask around, the reference is 3, the read mask 1 and the write mask 2: the test
  // passes inside the outer mask, and bit 2 is added there. At full depth the write mask is 0.
  return {.reference = WithOneMore(around),
          .operation = StencilOperation::kReplace,
          .comparison = Comparison::kEqual,
          .color_mask = show_mask_graphic ? kAllColorChannels : 0,
          .read_mask = around,
          .write_mask = WithOneMore(around) & ~around};
}

void Mask::Declare(Class<Mask>& c) {
  c.Name("Engine.UI.Mask").Base<ScriptComponent>();
  c.Field<&Mask::show_mask_graphic>("show_mask_graphic");
}

}  // namespace Engine::UI
