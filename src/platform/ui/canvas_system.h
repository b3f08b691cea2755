#pragma once

#include <deque>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_batch.h"

namespace Engine::UI {

/// Keeps the running canvases drawn, and finds what lies under a screen point. It reads the
/// hierarchy afresh each time, so nothing has to tell it of a change.
class CanvasSystem : public Service {
 public:
  struct Hit {
    Ref<SceneObject> object;
    Ref<Camera> camera;
  };

  CanvasSystem();

  void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(canvases_, Ref(&canvas)); }

  /// Brings the meshes up to date; every frame does.
  void Rebuild();

  /// The frontmost first.
  std::vector<Hit> Raycast(const Vector2& screen_point);

  /// How many graphics have had their mesh rebuilt since the world began.
  int rebuilt_meshes() const { return rebuilt_meshes_; }

 private:
  /// What is drawn with one sorting order: a topmost canvas, or one that overrides the sorting.
  struct Layer {
    Ref<Canvas> canvas;
    Ref<Canvas> topmost;
    /// Its pointers last to the end of the frame in which it was gathered.
    std::vector<CanvasElement> elements;
    CanvasBatch batch;
  };

  void Gather();
  void Gather(SceneObject& object, Canvas& topmost, Layer* layer, float alpha);
  Layer& BeginLayer(Canvas& canvas, Canvas& topmost);
  bool RebuildMeshes();
  void Collect(Camera& camera, DrawQueue& queue) const;
  void CollectOverlay(DrawQueue& queue) const;

  std::vector<Ref<Canvas>> canvases_;
  std::deque<Layer> layers_;
  size_t gathered_ = 0;
  int rebuilt_meshes_ = 0;
};

}  // namespace Engine::UI
