/*
 * Gathers the running canvases into layers, rebuilds the graphics that need it, and hands each
 * layer's batch to the render loop; raycasts read the same layers. Gathering goes depth first, so
 * a layer's elements stand in drawing order, with later ones in front. Drawing uses the batches
 * that the last Rebuild filled.
 */
#include "platform/ui/canvas_system.h"

#include <ranges>

#include "platform/base/guard.h"
#include "platform/render/render_loop.h"
#include "platform/system/screen.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/graphics/mask.h"

namespace Engine::UI {
namespace {

/// A text can outgrow its font's atlas, which spoils the texts that were built before it.
constexpr int kMaxRebuildRounds = 3;

/// Grows toward the viewer.
auto Frontness(const Canvas& canvas, const Canvas& topmost) {
  const Ref<Camera> camera = topmost.EventCamera();
  // A NaN would break the strict ordering that the sort depends on.
  const auto number = [](float value) { return std::isnan(value) ? 0 : value; };
  // Compared from left to right: no camera beats any camera, then the higher camera depth, the
  // higher sorting order and the smaller distance win.
  return std::tuple(!camera, camera ? number(camera->depth) : 0, canvas.sorting_order,
                    camera ? -number(camera->SortDistance(canvas.transform().position())) : 0);
}

}  // namespace

CanvasSystem::CanvasSystem() {
  Use<EventSystem>();
  World::Current().Schedule(Phase::kUiRebuild, [this] { Rebuild(); });
  RenderLoop& loop = Use<RenderLoop>();
  loop.collecting.Add([this](Camera& camera, DrawQueue& queue) { Collect(camera, queue); });
  loop.collecting_overlay.Add([this](DrawQueue& queue) { CollectOverlay(queue); });
}

void CanvasSystem::Rebuild() {
  Gather();
  for (int round = 0; round < kMaxRebuildRounds; ++round) {
    if (!RebuildMeshes()) break;
  }
  // Follows the rebuild rounds because a batch copies the vertices that they produce.
  for (Layer& layer : layers_) layer.batch.Update(layer.elements);
  Use<StencilMaterials>().Refresh();
}

std::vector<CanvasSystem::Hit> CanvasSystem::Raycast(const Vector2& screen_point) {
  Gather();
  std::vector<const Layer*> order;
  for (const Layer& layer : layers_) order.push_back(&layer);
  // Ties keep the order of gathering, and the reversed walk below then puts the canvas gathered
  // later in front.
  std::ranges::stable_sort(
      order, {}, [](const Layer* layer) { return Frontness(*layer->canvas, *layer->topmost); });

  std::vector<Hit> hits;
  for (const Layer* layer : std::views::reverse(order)) {
    const Ref<Camera> camera = layer->topmost->EventCamera();
    if (!camera && !layer->topmost->IsOverlay()) continue;
    for (const CanvasElement& element : std::views::reverse(layer->elements)) {
      // A mask's graphic stands in the list twice; skipping its ending turn keeps it from being
      // reported twice.
      if (element.ends_mask || !element.graphic->IsHitAt(screen_point, camera)) continue;
      hits.push_back({&element.graphic->object(), camera});
    }
  }
  return hits;
}

void CanvasSystem::Gather() {
  gathered_ = 0;
  for (const Ref<Canvas>& canvas : canvases_) {
    if (!canvas->IsTopmost()) continue;
    Guard([&] { canvas->FitToScreen(); });
    Gather(canvas->object(), *canvas, nullptr, 1);
  }
  layers_.resize(gathered_);
}

void CanvasSystem::Gather(SceneObject& object, Canvas& topmost, Layer* layer, float alpha) {
  if (auto* canvas = object.FindComponent<Canvas>()) {
    // A canvas that is not running leaves out its whole subtree. Without a layer this is the root
    // of the walk, where only the topmost canvas may open one, so `layer` is set from here on.
    if (!canvas->IsRunning() || (!layer && canvas != &topmost)) return;
    if (!layer || canvas->override_sorting) layer = &BeginLayer(*canvas, topmost);
  }
  if (const auto* group = object.FindComponent<CanvasGroup>(); group && group->IsRunning()) {
    // Under an inherited 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its parents.
    alpha = (group->ignore_parent_groups ? 1 : alpha) * Clamp01(group->alpha);
  }
  Graphic* const graphic = Graphic::RunningOn(object);
  Mask* const mask = graphic ? Mask::WorkingOn(object) : nullptr;
  if (graphic) layer->elements.push_back({graphic, alpha, mask});
  for (const Transform* child : object.transform().children()) {
    if (child->object().active()) Gather(child->object(), topmost, layer, alpha);
  }
  if (mask) layer->elements.push_back({graphic, alpha, mask, true});
}

CanvasSystem::Layer& CanvasSystem::BeginLayer(Canvas& canvas, Canvas& topmost) {
  // Growing a deque at its end keeps references to its elements valid, which the recursion needs:
  // it holds a layer while nested canvases begin others. A reused layer keeps its batch, and with
  // it a mesh that may still be current.
  if (gathered_ == layers_.size()) layers_.emplace_back();
  Layer& layer = layers_[gathered_++];
  layer.canvas = &canvas;
  layer.topmost = &topmost;
  layer.elements.clear();
  return layer;
}

bool CanvasSystem::RebuildMeshes() {
  const int before = rebuilt_meshes_;
  for (const Layer& layer : layers_) {
    const float pixels_per_unit = layer.topmost->ScaleFactor();
    for (const CanvasElement& element : layer.elements) {
      if (!element.graphic->NeedsRebuild(pixels_per_unit)) continue;
      ++rebuilt_meshes_;
      Guard([&] { element.graphic->Rebuild(pixels_per_unit); });
    }
  }
  return rebuilt_meshes_ != before;
}

void CanvasSystem::Collect(Camera& camera, DrawQueue& queue) const {
  for (const Layer& layer : layers_) {
    const Canvas* topmost = layer.topmost.get();
    if (!layer.canvas || !topmost || topmost->IsOverlay()) continue;
    if (topmost->render_mode == RenderMode::kCamera && topmost->camera.get() != &camera) continue;
    if (!camera.SeesLayer(layer.canvas->object().layer())) continue;
    // Measured to the topmost canvas, so its nested layers share one distance.
    const float distance = camera.SortDistance(topmost->transform().position());
    layer.batch.AddTo(queue, Matrix4(), {layer.canvas->sorting_order, kTransparentQueue, distance});
  }
}

void CanvasSystem::CollectOverlay(DrawQueue& queue) const {
  Matrix4 to_pixels;
  // Flattens depth and moves the origin by half the screen: at 1080 by 1920, the point (0, 0)
  // lands on (540, 960).
  to_pixels[2] = Vector4();
  to_pixels[3] = Vector4(Vector2(Screen::width(), Screen::height()) * 0.5f, 0, 1);
  for (const Layer& layer : layers_) {
    if (!layer.canvas || !layer.topmost || !layer.topmost->IsOverlay()) continue;
    layer.batch.AddTo(queue, to_pixels, {layer.canvas->sorting_order});
  }
}

}  // namespace Engine::UI
