/*
 * Times messages sent through the SDK bridge to a Lua receiver, both delivered directly and
 * replayed from a queue. Direct delivery is held against encoding a like message with cjson, and a
 * long queue against a short one.
 */
#include "bridge/sdk.h"
#include "comparison.h"
#include "support/test_app.h"

namespace Tessark {
namespace {

constexpr int kBatch = 10'000;

void Connect(TestApp& app) {
  app.Lua(R"(count, receiver = 0, {RecvFromSDK = function() count = count + 1 end}
             Tessark.SDK.Instance:RegisterLuaObj(receiver))");
  app.RunFrames();
}

MessageParameters Parameters() {
  return {{"uid", ToValue("1234567")}, {"level", ToValue(42)}, {"success", ToValue(true)}};
}

void Deliver(benchmark::State& state) {
  TestApp app;
  Connect(app);
  const MessageParameters parameters = Parameters();
  for (auto _ : state) SDK::Send("quick.OnLoginSuccess", parameters);
}

void Encode(benchmark::State& state) {
  TestApp app;
  // One chunk encodes the whole batch, which spreads the cost of loading it over 10,000 messages.
  app.SetGlobal("batch", ToValue(kBatch));
  for (auto _ : state) {
    app.Lua(R"(
      local encode = require("cjson").encode
      local message = {func_name = "quick.OnLoginSuccess", param = {uid = "1234567", level = 42, success = true}}
      for _ = 1, batch do encode(message) end)");
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}

template <int kCount>
void Replay(benchmark::State& state) {
  TestApp app;
  Connect(app);
  const MessageParameters parameters = Parameters();
  for (auto _ : state) {
    state.PauseTiming();
    // With no receiver the messages wait; registering it again lets the timed frame deliver them.
    SDK::Instance().UnRegisterLuaObj();
    for (int i = 0; i < kCount; ++i) SDK::Send("quick.OnLoginSuccess", parameters);
    app.Lua("count = 0 Tessark.SDK.Instance:RegisterLuaObj(receiver)");
    state.ResumeTiming();
    app.RunFrames();
    // A replay that dropped messages would look fast, so a wrong count ends the run.
    if (app.Lua("return count") != std::to_string(kCount)) throw Error("messages were lost");
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}

// Ten times the messages may cost twice as much each; work quadratic in the queue would cost about
// ten times as much.
const bool kAdded = Bench::Compare({"bridge: a message of three parameters", Deliver,
                                    "cjson.encode", Encode, 1.5}) &&
                    Bench::Compare({"bridge: each of 100,000 queued messages", Replay<100'000>,
                                    "each of 10,000", Replay<10'000>, 2});

}  // namespace
}  // namespace Tessark
