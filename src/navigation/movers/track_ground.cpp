/*
 * Casts two rays in each update, both from the position that the object had before this update
 * moved it. The ray of `layerMask` sets the height and fills the `stay_` fields; the ray of
 * `first_layerMask` fills the `first_` fields and moves nothing.
 */
#include "navigation/movers/track_ground.h"

#include "platform/physics/space/physics.h"

namespace Tessark {

void TrackGround::OnUpdate() {
  const Vector3 position = transform().position();
  // With the default fields the ray starts 0.1 above the object and is 5 long, so it reaches 4.9
  // below it. Ground further down leaves the object where it is.
  const Ray ray{position + start_offest, direction};
  const auto cast = [&](int layers) {
    return Physics::Raycast(ray, ray_distance, layers != 0 ? layers : Physics::kDefaultLayers);
  };

  if (const std::optional<RaycastHit> hit = cast(layerMask)) {
    // From (2, 5, 3), a hit at height 1 and an offset of (0, 0.5, 0) give (2, 1.5, 3).
    transform().set_position(Vector3(position.x, hit->point.y, position.z) + hit_point_offest);
    stay_raycast_name = hit->collider->name();
    stay_raycast_point = hit->point;
    stay_raycast_trans = hit->transform();
  }
  if (const std::optional<RaycastHit> hit = cast(first_layerMask)) {
    first_raycast_name = hit->collider->name();
    first_raycast_point = hit->point;
    first_raycast_trans = hit->transform();
  }
}

void TrackGround::Declare(Class<TrackGround>& c) {
  c.Name("Tessark.TrackGround").Base<ScriptComponent>();
  c.Field<&TrackGround::start_offest>("start_offest");
  c.Field<&TrackGround::direction>("direction");
  c.Field<&TrackGround::hit_point_offest>("hit_point_offest");
  c.Field<&TrackGround::ray_distance>("ray_distance");
  c.Field<&TrackGround::layerMask>("layerMask");
  c.Field<&TrackGround::first_layerMask>("first_layerMask");
  c.Field<&TrackGround::first_raycast_name>("first_raycast_name", kScripted);
  c.Field<&TrackGround::stay_raycast_name>("stay_raycast_name", kScripted);
  c.Field<&TrackGround::stay_raycast_trans>("stay_raycast_trans", kScripted);
  c.Field<&TrackGround::stay_raycast_point>("stay_raycast_point", kScripted);
  c.Field<&TrackGround::first_raycast_trans>("first_raycast_trans", kScripted);
  c.Field<&TrackGround::first_raycast_point>("first_raycast_point", kScripted);
}

}  // namespace Tessark
