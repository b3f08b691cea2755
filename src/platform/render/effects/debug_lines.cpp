/*
 * Turns line segments into thin quads that face the camera. Draw only appends to `lines_`; Collect
 * rebuilds the one mesh from them for each camera, and kGuiBegin empties the list.
 */
#include "platform/render/effects/debug_lines.h"

#include "platform/scene/transform.h"

namespace Engine {

DebugLines::DebugLines() {
  Use<RenderLoop>().collecting.Add(
      [this](Camera& camera, DrawQueue& queue) { Collect(camera, queue); });
  World::Current().Schedule(Phase::kGuiBegin, [this] { lines_.clear(); });
}

void DebugLines::Draw(const Vector3& from, const Vector3& to, const Color& color) {
  Use<DebugLines>().lines_.push_back({from, to, color});
}

void DebugLines::Collect(const Camera& camera, DrawQueue& queue) {
  if (lines_.empty() || !camera.SeesLayer(0)) return;
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  std::vector<int> indexes;
  for (const Line& line : lines_) {
    const int first = static_cast<int>(vertices.size());
    for (const Vector3& end : {line.from, line.to}) {
      const Transform& eye = camera.transform();
      const Vector3 sight = camera.orthographic ? eye.forward() : end - eye.position();
      // World units per pixel at this end's depth. A view 10 units high on 1000 pixels gives 0.01,
      // and as `side` reaches that far both ways, the line stays two pixels wide at any distance.
      const float pixel = camera.ViewHeightAt(end) / camera.pixel_size().y;
      const Vector3 side = Normalized(Cross(line.to - line.from, sight)) * pixel;
      vertices.insert(vertices.end(), {end - side, end + side});
    }
    colors.resize(vertices.size(), line.color);
    for (const int corner : {0, 1, 2, 2, 1, 3}) indexes.push_back(first + corner);
  }
  mesh_->SetVertices(vertices);
  mesh_->SetColors(colors);
  mesh_->SetTriangles(indexes);
  queue.Add({mesh_, material_}, {});
}

void DebugLines::Declare(Class<DebugLines>& c) {
  c.Name("Engine.DebugLines");
  c.Method<&DebugLines::Draw>("Draw");
}

}  // namespace Engine
