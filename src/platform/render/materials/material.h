#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/materials/shader.h"

namespace Engine {

/// A shader with values for its properties and its keywords.
class Material : public Asset, public PropertyBlock {
 public:
  /// The renderer or graphic whose own copy this is; empty for a shared material and a new copy.
  Handle owner;

  explicit Material(Shared<Shader> shader = nullptr);
  ~Material() override;

  /// A new material of the shader that `Shader::Find` gives; throws when there is none.
  static Shared<Material> FromShader(const std::string& shader_name);

  /// How many materials exist.
  static int live_count();

  Shared<Material> Copy() const;
  Value Clone() override { return ToValue(Copy()); }

  /// Values stay when the shader changes, and the new shader's defaults fill in the rest.
  const Shared<Shader>& shader() const { return shader_; }
  void set_shader(Shared<Shader> shader);

  /// The colour "_Color", clear black until it is set or a shader gives its default.
  Color color() const;
  void set_color(const Color& color);
  /// The texture "_MainTex"; nil when none is set.
  Shared<Texture> main_texture() const;
  void set_main_texture(Shared<Texture> texture);

  /// The shader's queue, until one that is not negative is set.
  int render_queue() const;
  void set_render_queue(int queue) { render_queue_ = queue; }

  /// Switches a shader keyword on or off.
  void SetKeyword(const std::string& keyword, bool enabled);
  /// Whether the shader keyword is on.
  bool IsKeywordEnabled(const std::string& keyword) const;
  const std::vector<std::string>& keywords() const { return keywords_; }

  /// Counts up in the order in which materials are made.
  uint64_t serial() const { return serial_; }

  static void Declare(Class<Material>& c);

 private:
  void OnDestroy() override;

  Shared<Shader> shader_;
  std::vector<std::string> keywords_;
  int render_queue_ = -1;
  uint64_t serial_;
};

}  // namespace Engine
