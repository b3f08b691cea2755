/*
 * Turns the elements of a canvas into one mesh and a list of draws. Update walks them in order,
 * noting for each visible graphic a piece and an index range, and calls WriteMesh only when the
 * pieces differ from those last written. AddTo copies the draws of the last Update into a queue,
 * under the caller's transform.
 */
#include "platform/ui/canvas_batch.h"

#include "platform/ui/graphics/mask.h"

namespace Engine::UI {

void CanvasBatch::Update(std::span<const CanvasElement> elements) {
  draws_.clear();
  pieces_.clear();
  size_t first = 0;
  for (const CanvasElement& element : elements) {
    Graphic& graphic = *element.graphic;
    Color tint = graphic.tint;
    tint.a *= element.alpha;
    const size_t count = graphic.mesh().indexes.size();
    // Written as a negation so that a NaN alpha is skipped too.
    if (count == 0 || !(tint.a > 0)) continue;
    pieces_.push_back({&graphic, graphic.mesh_version(), graphic.transform().version(), tint});
    AddDraw(element, {first, count});
    first += count;
  }
  // The draws above are renewed even when the mesh is kept, since a material or texture can change
  // without touching a piece.
  if (pieces_ == written_) return;
  written_ = pieces_;
  WriteMesh();
}

void CanvasBatch::AddTo(DrawQueue& queue, const Matrix4& transform, DrawOrder order) const {
  for (DrawCall draw : draws_) {
    draw.transform = transform;
    queue.Add(std::move(draw), order);
  }
}

void CanvasBatch::AddDraw(const CanvasElement& element, IndexRange range) {
  Graphic& graphic = *element.graphic;
  Shared<Material> material = graphic.material();
  if (!element.mask) {
    material = graphic.GetModifiedMaterial(material);
  } else if (element.ends_mask) {
    material = element.mask->MaterialToEnd(material);
  } else {
    material = element.mask->MaterialToBegin(material);
  }
  Shared<Texture> texture = graphic.MainTexture();
  // Merging works because neighbouring ranges touch: {0, 6} followed by {6, 12} becomes {0, 18}.
  if (!draws_.empty() && draws_.back().material == material && draws_.back().texture == texture) {
    draws_.back().range->count += range.count;
  } else {
    draws_.push_back({.mesh = mesh_, .material = material, .texture = texture, .range = range});
  }
}

void CanvasBatch::WriteMesh() {
  positions_.clear();
  colors_.clear();
  for (std::vector<Vector2>& channel : uvs_) channel.clear();
  indexes_.clear();
  for (const Piece& piece : pieces_) {
    const VertexBuffer& mesh = piece.graphic->mesh();
    const Matrix4& to_world = piece.graphic->transform().local_to_world();
    // Indexes count from a graphic's own first vertex; after 4 earlier vertices its index 2
    // becomes 6.
    const int offset = static_cast<int>(positions_.size());
    for (const int index : mesh.indexes) indexes_.push_back(offset + index);
    for (const Vertex& vertex : mesh.vertices) {
      positions_.push_back(MultiplyPoint(to_world, vertex.position));
      colors_.push_back(vertex.color.ToColor() * piece.tint);
      uvs_[0].push_back(vertex.uv0);
      uvs_[1].push_back(vertex.uv1);
    }
  }
  mesh_->Clear();
  mesh_->SetVertices(positions_);
  mesh_->SetColors(colors_);
  mesh_->SetUvs(uvs_[0], 0);
  mesh_->SetUvs(uvs_[1], 1);
  mesh_->SetTriangles(indexes_);
}

}  // namespace Engine::UI
