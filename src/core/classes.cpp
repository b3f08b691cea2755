/*
 * Registers the core's classes with the reflection layer in a single call. The classes seen here,
 * such as `NodeInfo` and `BundleMgr`, describe their names and members in their own `Declare`, so
 * a new member is added there and only a new class needs a line here.
 */
#include "core/classes.h"

#include "core/binding/delegate_factory.h"
#include "core/binding/script_helpers.h"
#include "core/boot/debug_mgr.h"
#include "core/boot/game_mgr.h"
#include "core/components/lua_to_engine_comp.h"
#include "core/components/node_info.h"
#include "core/loading/bundle_mgr.h"
#include "core/loading/loader.h"
#include "core/loading/www_ex.h"
#include "core/log/in_game_debug_lua.h"
#include "core/log/out_log.h"
#include "core/lua/native_modules.h"
#include "core/util/attacht_info.h"
#include "core/util/engine_util.h"
#include "core/util/util.h"

namespace Tessark {

void RegisterCoreClasses() {
  Register<GameMgr>();
  Register<DebugMgr>();
  Register<Const>();
  Register<OutLog>();
  Register<DebugLogManager>();
  Register<InGameDebugLua>();
  Register<Util>();
  Register<EngineUtil>();
  Register<LuaToEngineComp>();
  Register<NodeInfo>();
  Register<Util::CustomStream>();
  Register<Util::Loader>();
  Register<BundleMgr>();
  Register<WWWEx>();
  Register<AttachtInfo>();
  Register<AttachtInfoKeyValue>();
  // The list is a type separate from its element, so it gets its own registration and an explicit
  // name.
  RegisterContainer<List<Shared<AttachtInfoKeyValue>>>("List_AttachtInfoKeyValue");

  Register<DelegateFactory>();
  // The operators go onto `Delegate` itself, through an extension of its class, not onto the
  // factory.
  DelegateFactory::DeclareOperators(Class<Delegate>::Extend());
  Register<Debugger>();
  Register<LuaHelper>();
  Register<LuaEnumType>();
  Register<TextObject>();
  Register<Disposable>();
}

}  // namespace Tessark
