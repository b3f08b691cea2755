/*
 * Handles the property values that need a conversion or a second lookup. A texture's scale and
 * offset share one vector, so setting either half first reads the other back and stores both.
 */
#include "platform/render/materials/property_block.h"

namespace Engine {
namespace {

constexpr Vector4 kUntransformed{1, 1, 0, 0};

PropertyId TransformOf(PropertyId texture) { return texture.name() + "_ST"; }

}  // namespace

// For "_MainTex" the vector is "_MainTex_ST", with the scale in x and y and the offset in z and w.
// With nothing stored, a scale of (2, 2) gives (2, 2, 0, 0).
void PropertyBlock::SetTextureScale(PropertyId texture, const Vector2& scale) {
  SetVector(TransformOf(texture), Vector4(scale, GetTextureOffset(texture)));
}

void PropertyBlock::SetTextureOffset(PropertyId texture, const Vector2& offset) {
  SetVector(TransformOf(texture), Vector4(GetTextureScale(texture), offset));
}

Color PropertyBlock::GetColor(PropertyId id) const {
  const Vector4 v = GetVector(id);
  return {v.x, v.y, v.z, v.w};
}

Vector2 PropertyBlock::GetTextureScale(PropertyId texture) const {
  return Get(TransformOf(texture), kUntransformed);
}

Vector2 PropertyBlock::GetTextureOffset(PropertyId texture) const {
  const Vector4 transform = Get(TransformOf(texture), kUntransformed);
  return {transform.z, transform.w};
}

// A name has at most one entry: a second value replaces the first, even one of another kind.
void PropertyBlock::Set(PropertyId id, Stored value) {
  const auto found = std::ranges::find(entries_, id, &Entry::id);
  if (found == entries_.end()) {
    entries_.push_back({id, std::move(value)});
  } else {
    found->value = std::move(value);
  }
}

void PropertyBlock::Declare(Class<PropertyBlock>& c) {
  c.Name("Engine.PropertyBlock");
  c.Constructor<>();
  DeclareAccessors(c);
  c.Property<&PropertyBlock::IsEmpty>("is_empty", kScripted);
  c.Method<&PropertyBlock::Clear>("Clear");
}

}  // namespace Engine
