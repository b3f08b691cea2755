/*
 * Holds the authored overrides for one renderer and applies them when the component is created.
 */
#pragma once

#include <string>
#include <vector>

#include "core/engine.h"

namespace Tessark {

/// Writes authored overrides into the property block of the renderer beside it, once.
class MaterialModifier : public ScriptComponent {
 public:
  // One override: the shader property's name and the value for it.
  template <class T>
  struct Prop {
    std::string name;
    T value{};

    static void Declare(Class<Prop>& c);
  };
  using Color4Prop = Prop<Color>;
  using Float4Prop = Prop<float>;
  using Vector4Prop = Prop<Vector4>;

  bool _change_color = true;
  Color _color = kWhite;
  bool _change_uv = false;
  Rect _uv{0, 0, 1, 1};
  std::vector<Color4Prop> _change_other_color;
  std::vector<Float4Prop> _change_other_float;
  std::vector<Vector4Prop> _change_other_vector4;

  /// Colours are written in gamma space.
  void SetMaterialBlock() const;

  static void Declare(Class<MaterialModifier>& c);

 private:
  // The fields are read here once, so a change made to them later shows after another call of
  // SetMaterialBlock.
  void OnCreate() override { SetMaterialBlock(); }
};

template <class T>
void MaterialModifier::Prop<T>::Declare(Class<Prop>& c) {
  // Prop<float> is registered as "MaterialModifier.Float4Prop". The last branch takes whatever is
  // neither Color nor float, so a further value type would need its own branch to keep the names
  // distinct.
  const char* kind = std::is_same_v<T, Color>   ? "Color"
                     : std::is_same_v<T, float> ? "Float"
                                                : "Vector";
  c.Name(fmt::format("MaterialModifier.{}4Prop", kind)).WithoutClassTable();
  c.template Field<&Prop::name>("name");
  c.template Field<&Prop::value>("value");
}

}  // namespace Tessark
