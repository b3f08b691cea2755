#include "script_loop.h"

#include "core/lua/lua_function.h"
#include "support/test_app.h"

namespace Bench {

Loop ScriptLoop(std::string setup, std::string body) {
  return [=](benchmark::State& state) {
    constexpr int kTurns = 10000;
    Tessark::TestApp app;
    app.Lua(fmt::format("{}\nfunction run() for i = 1, {} do {} end end", setup, kTurns, body));
    const auto run = Engine::FromValue<Engine::Shared<Tessark::LuaFunction>>(app.GetGlobal("run"));
    for (auto _ : state) {
      if (!run->Invoke()) throw Engine::Error("{}", app.TakeErrors().front());
    }
    state.SetItemsProcessed(state.iterations() * kTurns);
  };
}

}  // namespace Bench
