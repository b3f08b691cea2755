#pragma once

#include <span>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/render/materials/material.h"
#include "platform/render/mesh.h"
#include "presentation/effects/authored_needs.h"

namespace Tessark {

/// Sweeps a ribbon through its nodes. It samples them once a frame, cuts rows from smooth curves
/// through the samples at a fixed rate, and keeps the rows in a ring until they expire.
class XTrailRenderer : public ScriptComponent {
 public:
  /// Whether it emits; switching it on starts a new ribbon.
  bool active = true;
  Shared<Material> mat;
  /// The life of a row, in seconds.
  float time = 1;
  /// Rows per second.
  float fps = 60;
  /// In their order across the ribbon.
  std::vector<Ref<Transform>> nodes;
  /// The share of the ribbon, from its newest end, over which v ramps from 0 to 1.
  float uv_pct = 1;

  /// The root object that shows the ribbon, whose vertices are in the world.
  Ref<SceneObject> trail_obj;
  Shared<Mesh> mesh;
  /// The number of live rows.
  int segment_len = 0;

  static void Declare(Class<XTrailRenderer>& c);

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  const char* UnmetNeed() const;
  void Clean();
  void DeleteSegment();
  void NewSegment(int count);
  void UpdateSegment();

  void Sample();
  void DropOldestRow();
  /// Cuts the row in `slot` at `share` of the way from the sample before `sample` to that one.
  void CutRow(int slot, int64_t sample, float share);
  int SlotOf(int row) const { return (segment_index + row) % segment_num; }

  bool is_active = false;
  bool need_update = false;
  double current_time = 0;
  int node_num = 0;
  int segment_num = 0;
  /// The slot of the oldest row.
  int segment_index = 0;

  /// By slot: the row's birth on the game clock, and the sample that it was made from.
  std::vector<float> start_time;
  std::vector<int64_t> curve_node;
  /// Row by row.
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  std::vector<int> indices;

  /// x, y and z of each node. A key's time is its sample less `curve_tail`, which keeps the times
  /// small enough for a float however long the trail runs.
  std::vector<Curve> curves;
  /// The next sample, and the oldest that is still held.
  int64_t curve_head = 0;
  int64_t curve_tail = 0;
  /// How many rows the previous sample made.
  int last_curve_frame = 0;

  /// u of each node, by its distance across the ribbon at the last sample.
  std::vector<float> across_;
  AuthoredNeeds needs_;
};

}  // namespace Tessark
