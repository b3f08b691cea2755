#pragma once

#include <string>
#include <vector>

#include "core/engine.h"
#include "platform/render/mesh.h"

namespace Tessark {

/// Lists its object's mesh for inspection, one line per vertex.
class VertexViewer : public ScriptComponent {
 public:
  // For an authoring editor's drawing.
  bool isShowNormal = true;
  bool isShowTangent = true;
  bool isShowColorAsNomal = true;
  float NormalSize = 5;
  float TangentSize = 5;

  Shared<Mesh> mesh;
  std::vector<std::string> lines;

  /// As directions; the four-component form keeps w.
  std::vector<Vector3> TransformToWorldSpace(std::vector<Vector3> directions) const;
  std::vector<Vector4> TransformToWorldSpace(std::vector<Vector4> directions) const;

  static void Declare(Class<VertexViewer>& c);

 private:
  void OnCreate() override { ReadMesh(); }
  void OnStart() override { ReadMesh(); }
  void ReadMesh();
};

}  // namespace Tessark
