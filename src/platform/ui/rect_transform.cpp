/*
 * Derives a rectangle and its local position from anchors, pivot, size delta and the parent's
 * rectangle. `Set` accepts finite values and hands changes to `Place`, which moves the transform,
 * remembers where it put it, and passes a changed rectangle on to the children. The rectangle lies
 * in the element's own space with the pivot at the origin, so hit tests bring the screen point
 * into that space first.
 */
#include "platform/ui/rect_transform.h"

#include "platform/render/camera.h"
#include "platform/system/screen.h"

namespace Engine::UI {

RectTransform& RectTransform::NewChild(SceneObject& parent, std::string name) {
  const Ref<SceneObject> child = SceneObject::New(std::move(name));
  child->set_layer(parent.layer());
  child->transform().SetParent(&parent.transform(), false);
  RectTransform& rect = Of(*child);
  rect.set_size_delta({});
  // With no size delta, anchors at the parent's corners make the child fill the parent.
  rect.SetAnchors({0, 0}, {1, 1});
  return rect;
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
  set_anchor_min(min);
  set_anchor_max(max);
}

void RectTransform::SetSize(const Vector2& size) {
  // `Place` adds the parent's share back: a width of 80 under a parent of 200 with anchors 0 and 1
  // needs a delta of -120.
  set_size_delta(size - ParentRect().size() * (anchor_max_ - anchor_min_));
}

Vector2 RectTransform::anchored_position() const {
  // A moved transform gets its offset from where it is now, measured from the anchor point of the
  // last placement.
  return HasBeenMoved() ? Vector2(transform().local_position()) - anchor_point_
                        : anchored_position_;
}

void RectTransform::set_anchored_position(const Vector2& position) { Place(position); }

std::optional<Vector2> RectTransform::ScreenToLocal(const Vector2& screen_point,
                                                    Ref<Camera> camera) const {
  // Without a camera a world unit is a pixel and the origin is the screen's centre: on 800 by 600,
  // the point (400, 300) becomes (0, 0).
  const Vector2 from_centre = screen_point - Vector2(Screen::width(), Screen::height()) * 0.5f;
  const Ray ray =
      camera ? camera->ScreenPointToRay(screen_point) : Ray{Vector3(from_centre, 0), kForward};
  const Vector3 normal = transform().forward();
  const float distance =
      Dot(transform().position() - ray.origin, normal) / Dot(ray.direction, normal);
  const Vector2 local = transform().InverseTransformPoint(ray.PointAt(distance));
  // A ray along the plane divides by zero and gives no finite point. A negative distance means the
  // plane is behind the camera; without a camera it is allowed.
  if (!IsFinite(local) || (camera && distance < 0)) return std::nullopt;
  return local;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screen_point, Ref<Camera> camera) const {
  const std::optional<Vector2> local = ScreenToLocal(screen_point, camera);
  if (!local || !rect_.Contains(*local)) return false;
  // Without a scale, every point comes out at the pivot.
  const Vector3 scale = transform().world_scale();
  return scale.x != 0 && scale.y != 0;
}

void RectTransform::OnParentChange() {
  // A move that came with the new parent, to keep the place in the world, must not be undone.
  anchor_point_ = AnchorPoint(ParentRect());
  Place(anchored_position());
}

void RectTransform::Set(Vector2& setting, const Vector2& value) {
  if (!IsFinite(value)) throw Error("the rectangle of {} must be finite", name());
  if (std::exchange(setting, value) != value) Place(anchored_position());
}

Rect RectTransform::ParentRect() const {
  const Ref<Transform> parent = transform().parent();
  const auto* rectangle = parent ? parent->object().FindComponent<RectTransform>() : nullptr;
  return rectangle ? rectangle->rect_ : Rect();
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
  // With anchors 0.5 and 1 and a pivot of 0.5, the fraction is 0.75; in a parent from -100 to 100
  // that is 50.
  return parent.min() + parent.size() * (anchor_min_ + (anchor_max_ - anchor_min_) * pivot_);
}

void RectTransform::Place(const Vector2& anchored_position) {
  const Rect parent = ParentRect();
  const Vector2 anchor_point = AnchorPoint(parent);
  const Vector3 position(anchor_point + anchored_position, transform().local_position().z);
  if (position != transform().local_position()) transform().set_local_position(position);
  anchored_position_ = anchored_position;
  anchor_point_ = anchor_point;
  placed_at_ = position;

  const Vector2 size = parent.size() * (anchor_max_ - anchor_min_) + size_delta_;
  // A width of 100 with a pivot of 0.25 runs from -25 to 75.
  const Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  // Children depend on this rectangle and not on its position, so a mere move ends here.
  if (std::exchange(rect_, rect) == rect) return;
  for (const Transform* child : transform().children()) {
    if (auto* below = child->object().FindComponent<RectTransform>()) {
      // The offset is read before the child is placed anew, so a direct move of the child is kept
      // as its offset.
      below->Place(below->anchored_position());
    }
  }
}

void RectTransform::Declare(Class<RectTransform>& c) {
  using T = RectTransform;
  c.Name("Engine.UI.RectTransform").Base<Component>();
  c.Property<&T::anchor_min, &T::set_anchor_min>("anchor_min");
  c.Property<&T::anchor_max, &T::set_anchor_max>("anchor_max");
  c.Property<&T::pivot, &T::set_pivot>("pivot");
  c.Property<&T::size_delta, &T::set_size_delta>("size_delta");
  c.Property<&T::anchored_position, &T::set_anchored_position>("anchored_position");
  c.Property<&T::rect>("rect");
  c.Method<&T::SetSize>("SetSize");
}

}  // namespace Engine::UI
