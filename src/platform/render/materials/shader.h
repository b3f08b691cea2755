#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/materials/shader_source.h"

namespace Engine {

class ShaderProgram;

/// A ".glsl" file of passes. Each pass is compiled when it is first drawn.
class Shader : public Asset {
 public:
  /// `file` is what errors call it.
  Shader(std::string_view text, std::string file);
  ~Shader() override;

  /// The shader of this name, or none: one that is loaded, one in the data folder's "shaders", or
  /// a built-in one. Those take "_MainTex" times "_Color" times the vertex colour, and are "Unlit",
  /// "Lit", "Transparent", "UI" (with the keyword "ALPHA_CLIP"), "Particles/Additive" and
  /// "Particles/Alpha Blended Premultiply".
  static Shared<Shader> Find(const std::string& name);

  const ShaderSource& source() const { return source_; }
  /// How many passes it draws in.
  int pass_count() const { return static_cast<int>(source_.passes.size()); }

  /// The number of the pass with this name, or -1.
  int FindPass(std::string_view name) const;

  /// Null when the pass does not compile, which is logged once for the shader.
  ShaderProgram* Program(int pass, const std::vector<std::string>& keywords);

  static void Declare(Class<Shader>& c);

 private:
  std::unique_ptr<ShaderProgram> Compile(int pass, uint32_t keyword_bits);

  std::string file_;
  ShaderSource source_;
  /// By pass and keyword bits.
  std::map<std::pair<int, uint32_t>, std::unique_ptr<ShaderProgram>> programs_;
  bool failure_logged_ = false;
};

}  // namespace Engine
