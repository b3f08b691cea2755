#pragma once

#include <variant>
#include <vector>

#include "platform/render/materials/property_id.h"
#include "platform/render/textures/texture.h"

namespace Engine {

/// Values for shader properties. On a renderer or a draw they take the place of the material's.
/// Numbers, vectors and colours are one kind of value; what is not set reads as zero.
class PropertyBlock {
 public:
  using Stored = std::variant<Vector4, Matrix4, Shared<Texture>>;
  struct Entry {
    PropertyId id;
    Stored value;
  };

  /// These set the shader property of the name, such as "_Color", to a value of their kind; a
  /// number is kept as the first part of a vector, and an integer as a number.
  void SetFloat(PropertyId id, float value) { Set(id, Vector4(value, 0, 0, 0)); }
  void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
  void SetVector(PropertyId id, const Vector4& value) { Set(id, value); }
  void SetColor(PropertyId id, const Color& c) { Set(id, Vector4(c.r, c.g, c.b, c.a)); }
  void SetMatrix(PropertyId id, const Matrix4& value) { Set(id, value); }
  void SetTexture(PropertyId id, Shared<Texture> texture) { Set(id, std::move(texture)); }
  /// These two are the halves of the vector "<texture>_ST".
  void SetTextureScale(PropertyId texture, const Vector2& scale);
  void SetTextureOffset(PropertyId texture, const Vector2& offset);

  /// These give the property of the name as a value of their kind, and zero, black or nil when it
  /// is not set or holds another kind.
  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  int GetInt(PropertyId id) const { return ToInt(GetFloat(id)); }
  Vector4 GetVector(PropertyId id) const { return Get(id, Vector4()); }
  Color GetColor(PropertyId id) const;
  Matrix4 GetMatrix(PropertyId id) const { return Get(id, Matrix4()); }
  Shared<Texture> GetTexture(PropertyId id) const { return Get(id, Shared<Texture>()); }
  Vector2 GetTextureScale(PropertyId texture) const;
  Vector2 GetTextureOffset(PropertyId texture) const;

  /// Whether the property of the name is set.
  bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
  /// Whether no property is set.
  bool IsEmpty() const { return entries_.empty(); }
  /// Removes every value.
  void Clear() { entries_.clear(); }

  void Set(PropertyId id, Stored value);
  /// Null when the property is not set.
  const Stored* Find(PropertyId id) const {
    for (const Entry& entry : entries_) {
      if (entry.id == id) return &entry.value;
    }
    return nullptr;
  }
  const std::vector<Entry>& entries() const { return entries_; }

  static void Declare(Class<PropertyBlock>& c);

 protected:
  template <class T>
  static void DeclareAccessors(Class<T>& c);

 private:
  template <class T>
  T Get(PropertyId id, const T& otherwise) const {
    const T* value = std::get_if<T>(Find(id));
    return value ? *value : otherwise;
  }

  std::vector<Entry> entries_;
};

/// To scripts a property's id is its name.
template <>
struct Convert<PropertyId> : Convert<std::string> {};

template <class T>
void PropertyBlock::DeclareAccessors(Class<T>& c) {
  c.template Method<&T::SetFloat>("SetFloat");
  c.template Method<&T::SetInt>("SetInt");
  c.template Method<&T::SetVector>("SetVector");
  c.template Method<&T::SetColor>("SetColor");
  c.template Method<&T::SetMatrix>("SetMatrix");
  c.template Method<&T::SetTexture>("SetTexture");
  c.template Method<&T::SetTextureScale>("SetTextureScale");
  c.template Method<&T::SetTextureOffset>("SetTextureOffset");
  c.template Method<&T::GetFloat>("GetFloat");
  c.template Method<&T::GetInt>("GetInt");
  c.template Method<&T::GetVector>("GetVector");
  c.template Method<&T::GetColor>("GetColor");
  c.template Method<&T::GetMatrix>("GetMatrix");
  c.template Method<&T::GetTexture>("GetTexture");
  c.template Method<&T::GetTextureScale>("GetTextureScale");
  c.template Method<&T::GetTextureOffset>("GetTextureOffset");
  c.template Method<&T::HasProperty>("HasProperty");
}

}  // namespace Engine
