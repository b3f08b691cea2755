/*
 * Turns a collider's measures and its object's scale into a Bullet shape, which `Physics` asks for
 * when either has changed. Negative values count as positive ones, except for a mesh, whose
 * corners are mirrored by them. A null result keeps the collider out of the world until its shape
 * or scale changes.
 */
#include "platform/physics/space/colliders.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/physics/space/physics.h"
#include "platform/render/mesh.h"

namespace Engine {
namespace {

constexpr float kThinnest = 0.0001f;

// NaN fails the comparison too, so it counts as out of reach.
bool IsInReach(float length) { return std::abs(length) <= Physics::kReach; }

/// A mesh's triangles at one scale, with the tree that finds them.
struct Triangles {
  btTriangleMesh mesh;
  // Bullet builds the tree in the constructor, so this is made only once `mesh` is filled. It
  // points at `mesh` and is declared after it to be destroyed first.
  std::optional<btBvhTriangleMeshShape> shape;
};

}  // namespace

std::shared_ptr<btCollisionShape> BoxCollider::MakeShape(const Vector3& scale) const {
  if (!IsInReach(Magnitude(size_ * scale))) return nullptr;
  // Bullet takes half extents: a size of 2 at scale 3 gives 3. A flat side gets `kThinnest`
  // instead of 0.
  const Vector3 half = glm::max(glm::abs(size_ * scale) * 0.5f, kThinnest);
  auto box = std::make_shared<btBoxShape>(btVector3(half.x, half.y, half.z));
  // Bullet would otherwise round the edges.
  box->setMargin(0);
  return box;
}

std::shared_ptr<btCollisionShape> SphereCollider::MakeShape(const Vector3& scale) const {
  const Vector3 radii = glm::abs(scale * radius_);
  if (!IsInReach(Magnitude(radii))) return nullptr;
  // A sphere stays round, so the largest axis decides: 0.5 at scale (1, 2, 3) gives 1.5.
  return std::make_shared<btSphereShape>(std::max({radii.x, radii.y, radii.z, kThinnest}));
}

std::shared_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vector3& scale) const {
  const Vector3 size = glm::abs(scale * Vector3(radius_, height_, radius_));
  if (!IsInReach(Magnitude(size))) return nullptr;
  const float radius = std::max({size.x, size.z, kThinnest});
  // Bullet measures between the centres of the caps: radius 0.5 and height 2 give 1. A height
  // below the diameter gives 0, a plain sphere.
  return std::make_shared<btCapsuleShape>(radius, std::max(size.y - 2 * radius, 0.0f));
}

std::shared_ptr<btCollisionShape> MeshCollider::MakeShape(const Vector3& scale) const {
  if (!mesh_) return nullptr;
  std::vector<btVector3> corners;
  for (const Vector3& vertex : mesh_->vertices()) {
    const Vector3 corner = vertex * scale;
    if (!IsInReach(Magnitude(corner))) return nullptr;
    corners.emplace_back(corner.x, corner.y, corner.z);
  }
  const auto triangles = std::make_shared<Triangles>();
  for (int sub_mesh = 0; sub_mesh < mesh_->sub_mesh_count(); ++sub_mesh) {
    const std::vector<int>& indexes = mesh_->triangles(sub_mesh);
    // A negative index turns into a huge `size_t`, so one comparison covers both ends.
    if (std::ranges::any_of(indexes, [&](size_t index) { return index >= corners.size(); })) {
      return nullptr;
    }
    for (size_t i = 0; i + 2 < indexes.size(); i += 3) {
      triangles->mesh.addTriangle(corners[indexes[i]], corners[indexes[i + 1]],
                                  corners[indexes[i + 2]]);
    }
  }
  if (triangles->mesh.getNumTriangles() == 0) return nullptr;
  // The pointer shares ownership of the whole `Triangles`, so the mesh lives as long as the shape
  // that reads it.
  return {triangles, &triangles->shape.emplace(&triangles->mesh, false)};
}

void BoxCollider::Declare(Class<BoxCollider>& c) {
  c.Name("Engine.BoxCollider").Base<Collider>();
  c.Property<&BoxCollider::size, &BoxCollider::set_size>("size");
}

void SphereCollider::Declare(Class<SphereCollider>& c) {
  c.Name("Engine.SphereCollider").Base<Collider>();
  c.Property<&SphereCollider::radius, &SphereCollider::set_radius>("radius");
}

void CapsuleCollider::Declare(Class<CapsuleCollider>& c) {
  c.Name("Engine.CapsuleCollider").Base<Collider>();
  c.Property<&CapsuleCollider::radius, &CapsuleCollider::set_radius>("radius");
  c.Property<&CapsuleCollider::height, &CapsuleCollider::set_height>("height");
}

void MeshCollider::Declare(Class<MeshCollider>& c) {
  c.Name("Engine.MeshCollider").Base<Collider>();
  c.Property<&MeshCollider::mesh, &MeshCollider::set_mesh>("mesh");
}

}  // namespace Engine
