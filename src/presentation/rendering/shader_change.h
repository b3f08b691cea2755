#pragma once

#include "core/engine.h"
#include "platform/render/materials/shader.h"

namespace Tessark {

/// Authored shaders for the scripts to choose from.
class ShaderChange : public ScriptComponent {
 public:
  /// The shader for high quality.
  Shared<Shader> high_lv_shader;
  /// The shader for low quality.
  Shared<Shader> low_lv_shader;
  /// Further shaders, as authored.
  Array<Shared<Shader>> change_shader_array;

  static void Declare(Class<ShaderChange>& c);
};

}  // namespace Tessark
