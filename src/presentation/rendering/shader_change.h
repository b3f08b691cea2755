#pragma once

#include "core/engine.h"
#include "platform/render/materials/shader.h"

namespace Tessark {

/// Authored shaders for the scripts to choose from.
class ShaderChange : public ScriptComponent {
 public:
  Shared<Shader> high_lv_shader;
  Shared<Shader> low_lv_shader;
  Array<Shared<Shader>> change_shader_array;

  static void Declare(Class<ShaderChange>& c);
};

}  // namespace Tessark
