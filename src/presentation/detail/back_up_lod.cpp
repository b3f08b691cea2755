/*
 * Declares the list as authored data, with a setter that replaces it and a getter that returns a
 * copy.
 */
#include "presentation/detail/back_up_lod.h"

namespace Tessark {

void BackUpLOD::Declare(Class<BackUpLOD>& c) {
  c.Name("BackUpLOD").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&BackUpLOD::lods>("lods", kAuthored);
  c.Method<&BackUpLOD::SetLODS>("SetLODS", kHidden);
  c.Method<&BackUpLOD::GetLOD>("GetLOD", kHidden);
}

}  // namespace Tessark
