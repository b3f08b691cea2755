#include "core/lua/lua_script_mgr.h"
#include "script_loop.h"
#include "support/test_app.h"

namespace Bench {
namespace {

using namespace Tessark;

bool CompareWithCall(std::string name, Loop loop, double limit) {
  return Compare({"binding: " + name, std::move(loop), "lpeg.type(1) from Lua",
                  ScriptLoop("local lpeg = require 'lpeg'", "lpeg.type(1)"), limit});
}

Loop OnObjects(std::string body) {
  return ScriptLoop(R"(
    local game = Tessark.GameMgr.instance
    local object = Engine.SceneObject.New("Object")
    local transform = object.transform
    local kept)",
                    std::move(body));
}

void CallUpdate(benchmark::State& state) {
  TestApp app;
  app.root.Write("persistent/lua64/client/Main.lua", "function Main() end function Update() end");
  app.StartGame();
  LuaScriptMgr& host = *LuaScriptMgr::Instance;
  for (auto _ : state) host.Update();
}

void BuildAndCloseHost(benchmark::State& state) {
  TestApp app;
  app.StartEngine();
  for (auto _ : state) LuaScriptMgr::Build()->Destroy();
}

const bool kAdded[] = {
    CompareWithCall("method call", OnObjects("object:SetActive(true)"), 3.5),
    CompareWithCall("field read", OnObjects("kept = game.fix_screen_width"), 2.5),
    CompareWithCall("field write", OnObjects("game.fix_screen_width = i"), 2.5),
    CompareWithCall("returning an object", OnObjects("kept = object.transform"), 9),
    CompareWithCall("Vector3 read and written back",
                    OnObjects("transform.local_position = transform.local_position"), 13),
    CompareWithCall("the host calling Update", CallUpdate, 2.5),
    CompareWithCall("building and closing a host", BuildAndCloseHost, 300000),
};

}  // namespace
}  // namespace Bench
