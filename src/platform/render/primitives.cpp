/*
 * Builds the built-in meshes from flat grids of vertices and puts them on new scene objects.
 * `BuildPrimitiveMesh` picks a shape by name and lets a fresh `SurfaceBuilder` gather the vertices
 * and indexes for a new mesh. `CreatePrimitive` instead takes the shared mesh from `Mesh::Find`.
 */
#include "platform/render/primitives.h"

#include "platform/render/renderers/mesh_filter.h"
#include "platform/render/renderers/mesh_renderer.h"

namespace Engine {
namespace {

class SurfaceBuilder {
 public:
  /// A square seen from the side of its normal, with `up` pointing up.
  void AddSquare(const Vector3& center, const Vector3& normal, const Vector3& up, float side) {
    // For the quad, normal (0, 0, -1) and up (0, 1, 0) give right (1, 0, 0), so uv (0, 0) lands at
    // (-0.5, -0.5, 0).
    const Vector3 right = Cross(normal, up);
    AddGrid(1, 1, [&](Vector2 uv) {
      AddVertex(center + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * side, normal, right, uv);
    });
  }

  void AddCube() {
    for (const float sign : {-1.0f, 1.0f}) {
      for (const Vector3& axis : {kRight, kUp, kForward}) {
        // The two faces on the y axis need another `up`, since the cross product of parallel
        // vectors is zero.
        AddSquare(axis * sign * 0.5f, axis * sign, axis == kUp ? kForward : kUp, 1);
      }
    }
  }

  // Makes 33 x 17 vertices: the first and last columns coincide but carry u 0 and 1, so that a
  // texture closes without running backwards.
  void AddSphere() {
    AddGrid(32, 16, [this](Vector2 uv) {
      const float around = uv.x * 2 * kPi;
      const float height = (uv.y - 0.5f) * kPi;
      const Vector3 outward(std::cos(around), 0, std::sin(around));
      const Vector3 normal = outward * std::cos(height) + kUp * std::sin(height);
      // `outward` stays level at the poles, where the normal is parallel to `kUp` and would give
      // no tangent.
      AddVertex(normal * 0.5f, normal, Cross(outward, kUp), uv);
    });
  }

  Shared<Mesh> Finish(const std::string& name) const {
    const Shared<Mesh> mesh = Make<Mesh>();
    mesh->set_name(name);
    mesh->SetVertices(vertices_);
    mesh->SetNormals(normals_);
    mesh->SetTangents(tangents_);
    mesh->SetUvs(uvs_);
    mesh->SetTriangles(indexes_);
    return mesh;
  }

 private:
  // `add_at` must add exactly one vertex per call, since the indexes count on it. With one column,
  // vertex 0 gives the triangles 0, 2, 3 and 0, 3, 1.
  template <class AddAt>
  void AddGrid(int columns, int rows, const AddAt& add_at) {
    for (int row = 0; row <= rows; ++row) {
      for (int column = 0; column <= columns; ++column) {
        const int here = static_cast<int>(vertices_.size());
        const int above = here + columns + 1;
        add_at(Vector2(column, row) / Vector2(columns, rows));
        if (row == rows || column == columns) continue;
        indexes_.insert(indexes_.end(), {here, above, above + 1, here, above + 1, here + 1});
      }
    }
  }

  void AddVertex(const Vector3& position, const Vector3& normal, const Vector3& tangent,
                 const Vector2& uv) {
    vertices_.push_back(position);
    normals_.push_back(normal);
    tangents_.emplace_back(tangent, -1);
    uvs_.push_back(uv);
  }

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<Vector2> uvs_;
  std::vector<int> indexes_;
};

// One material serves all these objects; `Renderer::material` gives a renderer its own copy before
// a change.
struct PrimitiveMaterial : Service {
  Shared<Material> material = Material::FromShader("Lit");
};

}  // namespace

Shared<Mesh> BuildPrimitiveMesh(const std::string& name) {
  SurfaceBuilder builder;
  if (name == "quad") {
    builder.AddSquare({}, -kForward, kUp, 1);
  } else if (name == "plane") {
    builder.AddSquare({}, kUp, kForward, 10);
  } else if (name == "cube") {
    builder.AddCube();
  } else if (name == "sphere") {
    builder.AddSphere();
  } else {
    return nullptr;
  }
  return builder.Finish(name);
}

Ref<SceneObject> CreatePrimitive(const std::string& mesh_name) {
  const Shared<Mesh> mesh = Mesh::Find(mesh_name);
  // Checked before the object is made, so that a wrong name leaves nothing in the scene.
  if (!mesh) throw Error("no built-in mesh is named {}", mesh_name);
  const Ref<SceneObject> object = SceneObject::New(mesh_name);
  object->AddComponent<MeshFilter>()->shared_mesh = mesh;
  object->AddComponent<MeshRenderer>()->set_shared_material(Use<PrimitiveMaterial>().material);
  return object;
}

}  // namespace Engine
