#include "core/boot/debug_mgr.h"

namespace Tessark {

void DebugMgr::Declare(Class<DebugMgr>& c) {
  c.Name("Tessark.DebugMgr").Base<ScriptComponent>().MembersWithoutClassTable();
  c.Field<&DebugMgr::in_lua_time>("in_lua_time", kScripted);
  c.Field<&DebugMgr::func_name>("func_name");
  c.Field<&DebugMgr::debug_file>("debug_file");
}

}  // namespace Tessark
