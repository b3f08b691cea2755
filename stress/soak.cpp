// Runs 100,000 frames with 1,000 state switches while tweens, effects, downloads and queued
// messages are live, and fails when memory ends more than 5% above its level after the warm-up.

#include <unistd.h>

#include <fstream>

#include "platform/base/files.h"
#include "support/test_app.h"

namespace Tessark {
namespace {

constexpr int kSwitches = 1000;
constexpr int kWarmUpSwitches = 100;
constexpr int kFramesPerSwitch = 100;
constexpr double kAllowedGrowth = 0.05;

constexpr std::string_view kEffect = R"({"components": [
  {"type": "Engine.ParticleSystem"}, {"type": "Engine.TrailRenderer"}, {"type": "EffectScaleAnim"}],
  "children": [{"components": [{"type": "EffectRotationAnim"}]}]})";

// Nothing is stopped or unregistered before a switch: the host has to cope with what is left.
constexpr std::string_view kGame = R"lua(
local game, sdk = Tessark.GameMgr.instance, Tessark.SDK.Instance
local effect = Engine.Assets.Load("effect.json")
local frame, figures, downloads = 0, {}, {}

local function tween(figure)
  game.anim_mgr:MoveTo(figure.transform, Vector3(math.random(9), 0, 0), 0.3, Tween.Ease.OutSine,
                       function(finished) if finished then tween(figure) end end)
end

function Main()
  for i = 1, 20 do
    figures[i] = Engine.SceneObject.New("Figure")
    tween(figures[i])
  end
end

function Hooks.Update()
  frame = frame + 1
  local parameters = Tessark.Util.NewStringObjectDictionary()
  parameters:Add("frame", frame)
  sdk:CallLuaFunc("soak", parameters, figures[1], function() return frame end)
  if frame == 50 then
    sdk:RegisterLuaObj{RecvFromSDK = function() game.lua_version = game.lua_version + 1 end}
  end
  if frame % 10 == 0 then
    game.effect_mgr:CreateEffect(effect, Vector3(frame, 0, 0), Quaternion(), 0.4, 0.2)
    downloads[#downloads + 1] = Tessark.WWWEx("file://" .. Engine.Application.data_folder .. "/payload")
  end
  if frame == 100 then game:GotoState(3) end
end

function Destroy()
  for _, figure in ipairs(figures) do Engine.Object.Destroy(figure) end
end
)lua";

double ResidentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void RunSwitches(TestApp& app, int count) {
  for (int i = 0; i < count; ++i) {
    app.RunFrames(kFramesPerSwitch);
    app.TakeLog();
    const std::vector<std::string> errors = app.TakeErrors();
    if (!errors.empty()) throw Error("{}", errors.front());
  }
}

bool Soak() {
  TestApp app;
  app.WriteFile("effect.json", kEffect);
  app.WriteFile("payload", std::string(20'000, 'x'));
  const std::string main = app.root / "persistent/lua64/client/Main.lua";
  Files::Write(main, Files::Read(main).append(kGame));

  RunSwitches(app, kWarmUpSwitches);
  const double warm = ResidentMegabytes();
  RunSwitches(app, kSwitches);
  const double last = ResidentMegabytes();
  fmt::print(
      "{:.1f} MB after the warm-up and {:.1f} MB ({:+.1f}%) {} frames and {} switches later; "
      "{} messages delivered\n",
      warm, last, (last / warm - 1) * 100, kSwitches * kFramesPerSwitch, kSwitches,
      app.Lua("return Tessark.GameMgr.instance.lua_version + 1"));
  return last <= warm * (1 + kAllowedGrowth);
}

}  // namespace
}  // namespace Tessark

int main() { return Tessark::Soak() ? 0 : 1; }
