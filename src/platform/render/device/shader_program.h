#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/render/materials/shader_source.h"

namespace Engine {

/// The places of a mesh's channels among a vertex shader's inputs.
enum VertexInput : unsigned { kPositionInput, kNormalInput, kTangentInput, kColorInput, kUvInput };

/// One pass of a shader, compiled for one set of keywords.
class ShaderProgram {
 public:
  /// `defines` goes before the code. Throws the compiler's message.
  ShaderProgram(const ShaderSource& source, const ShaderSource::Pass& pass,
                const std::string& defines);

  /// False once its device has ended.
  bool IsUsable() const { return static_cast<bool>(program_); }

  /// Makes the program current. Each uniform comes from the first of `layers` that has it, and
  /// `target`, which is being drawn into, is never sampled.
  void Bind(std::span<const PropertyBlock* const> layers, const Texture* target);

 private:
  struct Uniform {
    PropertyId id;
    int location;
    unsigned type;
    /// What a number or a vector is while nothing sets it, and what the device has now.
    Vector4 fallback{};
    Vector4 current{};
    /// Set for "<texture>_TexelSize".
    std::optional<PropertyId> size_of{};
    int texture_unit = 0;
    bool black = false;
  };

  void ListUniforms(const ShaderSource& source);
  static void SetVector(Uniform& uniform, const Vector4& value);

  DeviceObject program_{DeviceObject::kProgram};
  std::vector<Uniform> uniforms_;
};

}  // namespace Engine
