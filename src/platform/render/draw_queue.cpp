/*
 * Gathers draw calls, then issues them sorted and merged. Add stores a call along with a Place
 * that holds its sort keys. Draw sorts just the places and joins neighbours whose index ranges
 * meet, while DrawWith follows the order of adding.
 */
#include "platform/render/draw_queue.h"

#include <tuple>

#include "platform/base/guard.h"

namespace Engine {
namespace {

bool Continues(const DrawCall& a, const DrawCall& b) {
  return a.range && b.range && a.range->first + a.range->count == b.range->first &&
         a.mesh == b.mesh && a.sub_mesh == b.sub_mesh && a.material == b.material &&
         a.pass == b.pass && a.block == b.block && a.texture == b.texture &&
         a.scissor == b.scissor && a.transform == b.transform;
}

}  // namespace

void DrawQueue::Add(DrawCall call, DrawOrder order) {
  if (!call.mesh || !call.material) return;
  const bool opaque = order.queue <= kLastOpaqueQueue;
  // NaN would break the ordering that the sort relies on. A distance of 0 for opaque draws lets
  // the material decide between them.
  if (opaque || std::isnan(order.distance)) order.distance = 0;
  const bool batched = opaque && call.range;
  places_.push_back({order, opaque ? call.material->serial() : 0,
                     batched ? call.mesh.get() : nullptr, batched ? call.range->first : 0,
                     calls_.size()});
  calls_.push_back(std::move(call));
}

void DrawQueue::Draw() {
  std::ranges::sort(places_, {}, [](const Place& p) {
    return std::tuple(p.order.queue > kLastOpaqueQueue, p.order.sorting_order, p.order.queue,
                      -p.order.distance, p.material, reinterpret_cast<uintptr_t>(p.batch),
                      p.first_index, p.call);
  });
  for (size_t i = 0; i < places_.size();) {
    DrawCall& call = calls_[places_[i++].call];
    for (; i < places_.size() && Continues(call, calls_[places_[i].call]); ++i) {
      // A range from 0 with 6 indexes absorbs one that starts at 6. The stored call itself grows,
      // so clear the queue before reusing it.
      call.range->count += calls_[places_[i].call].range->count;
    }
    Guard([&] { Graphics::Draw(call); });
  }
}

void DrawQueue::DrawWith(const Shared<Material>& material) const {
  for (DrawCall call : calls_) {
    call.material = material;
    call.block = nullptr;
    Graphics::Draw(call);
  }
}

}  // namespace Engine
