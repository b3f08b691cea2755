/*
 * Registers a component that just holds authored shader references for the scripts and applies
 * none of them itself.
 */
#include "presentation/rendering/shader_change.h"

namespace Tessark {

void ShaderChange::Declare(Class<ShaderChange>& c) {
  c.Name("Tessark.ShaderChange").Base<ScriptComponent>();
  c.Field<&ShaderChange::high_lv_shader>("high_lv_shader");
  c.Field<&ShaderChange::low_lv_shader>("low_lv_shader");
  c.Field<&ShaderChange::change_shader_array>("change_shader_array");
}

}  // namespace Tessark
