/*
 * Times the Lua binding of engine objects against the same members bound by hand, and the host's
 * own work against direct Lua C API calls or one small call from Lua. Each row pairs a loop with
 * its yardstick and is queued by `Compare` while statics are initialised; the loops run later,
 * when the rows are reported. Script rows are built from a setup text and a body, while the host
 * rows drive a `TestApp` from C++.
 */
#include <lua.hpp>

#include "core/lua/lua_script_mgr.h"
#include "hand_binding.h"
#include "script_loop.h"
#include "support/test_app.h"

namespace Bench {
namespace {

using namespace Tessark;

bool CompareWithHand(std::string name, Loop loop, Loop by_hand, double limit) {
  return Compare(
      {"binding: " + name, std::move(loop), "the same bound by hand", std::move(by_hand), limit});
}

// The limit counts yardstick calls: if one takes 100 ns, 300000 allows 30 ms.
bool CompareWithCall(std::string name, Loop loop, double limit) {
  return Compare({"binding: " + name, std::move(loop), "lpeg.type(1) from Lua",
                  ScriptLoop("local lpeg = require 'lpeg'", "lpeg.type(1)"), limit});
}

// `kept` gives the bodies a local to assign to; a global would add a table write to each access.
Loop OnObjects(std::string body) {
  return ScriptLoop(R"(
    local game = Tessark.GameMgr.instance
    local object = Engine.SceneObject.New("Object")
    local transform = object.transform
    local kept)",
                    std::move(body));
}

/// The yardstick keeps the checks of the binding: no loop runs unless they hold.
Loop OnGadgets(std::string body) {
  // Destroying `gone` raises its slot's generation from 1 to 2, so its userdata no longer finds a
  // gadget. `io.stdout` is a userdata too, but not of a gadget's size and tag.
  return ScriptLoop(R"(
    local gadget, gone = Gadget.New(), Gadget.New()
    Gadget.Destroy(gone)
    fails("destroyed", gadget.SetActive, gone, true)
    fails("Gadget expected", gadget.SetActive, nil, true)
    fails("Gadget expected", gadget.SetActive, io.stdout, true)
    fails("boolean expected", gadget.SetActive, gadget, 1)
    fails("destroyed", function() return gone.width end)
    fails("out of range", function() gadget.width = 1e300 end)
    fails("Vector3 expected", function() gadget.position = {} end)
    local kept)",
                    std::move(body), OpenGadgets);
}

// `Update` is empty, so that the cost of calling it is all that is timed.
LuaScriptMgr& StartWithUpdate(TestApp& app) {
  app.root.Write("persistent/lua64/client/Main.lua", "function Main() end function Update() end");
  app.StartGame();
  return *LuaScriptMgr::Instance;
}

void CallUpdate(benchmark::State& state) {
  TestApp app;
  LuaScriptMgr& host = StartWithUpdate(app);
  for (auto _ : state) host.Update();
}

/// As a host written by hand makes the call: the handler and the function from the registry, the
/// two times and a protected call.
void CallUpdateByHand(benchmark::State& state) {
  TestApp app;
  lua_State* L = StartWithUpdate(app).lua->L();
  lua_getglobal(L, "traceback");
  const int traceback = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_getglobal(L, "Update");
  const int update = luaL_ref(L, LUA_REGISTRYINDEX);
  for (auto _ : state) {
    // The handler has to lie below the function, since `lua_pcall` takes its stack index.
    lua_rawgeti(L, LUA_REGISTRYINDEX, traceback);
    const int handler = lua_gettop(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, update);
    lua_pushnumber(L, Time::delta_time());
    lua_pushnumber(L, Time::unscaled_delta_time());
    if (lua_pcall(L, 2, 0, handler) != 0) throw Error("{}", lua_tostring(L, -1));
    // The call has popped the function and both arguments; this drops the handler, or the stack
    // would grow with every iteration.
    lua_settop(L, handler - 1);
  }
}

void BuildAndCloseHost(benchmark::State& state) {
  TestApp app;
  app.StartEngine();
  for (auto _ : state) LuaScriptMgr::Build()->Destroy();
}

const bool kAdded[] = {
    CompareWithHand("method call", OnObjects("object:SetActive(true)"),
                    OnGadgets("gadget:SetActive(true)"), 1.2),
    CompareWithHand("field read", OnObjects("kept = game.fix_screen_width"),
                    OnGadgets("kept = gadget.width"), 1.2),
    CompareWithHand("field write", OnObjects("game.fix_screen_width = i"),
                    OnGadgets("gadget.width = i"), 1.2),
    CompareWithHand("returning an object", OnObjects("kept = object.transform"),
                    OnGadgets("kept = gadget.child"), 1.2),
    CompareWithHand("Vector3 read and written back",
                    OnObjects("transform.local_position = transform.local_position"),
                    OnGadgets("gadget.position = gadget.position"), 1.2),
    CompareWithHand("the host calling Update", CallUpdate, CallUpdateByHand, 1.2),
    CompareWithCall("building and closing a host", BuildAndCloseHost, 300000),
};

}  // namespace
}  // namespace Bench
