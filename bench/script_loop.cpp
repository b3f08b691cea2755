/*
 * Builds a benchmark loop around a Lua function that repeats `body` 10,000 times per call, so that
 * the cost of entering Lua is spread thin.
 */
#include "script_loop.h"

#include <lua.hpp>

#include "core/lua/lua_function.h"
#include "core/lua/lua_script_mgr.h"
#include "support/test_app.h"

namespace Bench {

Loop ScriptLoop(std::string setup, std::string body, int (*open)(lua_State*)) {
  return [=](benchmark::State& state) {
    constexpr int kTurns = 10000;
    Tessark::TestApp app;
    if (open) {
      app.StartGame();
      lua_State* L = Tessark::LuaScriptMgr::Instance->lua->L();
      // The protected call turns a Lua error in `open` into a status, with the message left on the
      // stack.
      if (lua_cpcall(L, open, nullptr) != 0) throw Engine::Error("{}", lua_tostring(L, -1));
    }
    app.Lua(fmt::format("{}\nfunction run() for i = 1, {} do {} end end", setup, kTurns, body));
    const auto run = Engine::FromValue<Engine::Shared<Tessark::LuaFunction>>(app.GetGlobal("run"));
    for (auto _ : state) {
      if (!run->Invoke()) throw Engine::Error("{}", app.TakeErrors().front());
    }
    state.SetItemsProcessed(state.iterations() * kTurns);
  };
}

}  // namespace Bench
