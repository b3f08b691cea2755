// Runs and draws 100,000 frames with 1,000 state switches while tweens, effects, downloads and
// queued messages are live, and fails when memory ends more than 5% above its level after the
// warm-up. One camera sees the scene through a post effect, another into a texture that the canvas
// shows, and a third the canvas.

#include <unistd.h>

#include <fstream>

#include "platform/base/files.h"
#include "support/test_app.h"

namespace Tessark {
namespace {

// Counts the measured part alone. The warm-up comes on top of it, so a full run is 1,100 rounds or
// 110,000 frames.
constexpr int kSwitches = 1000;
// What grows during these first 10,000 frames is not held against the program, because the
// baseline is read only after them.
constexpr int kWarmUpSwitches = 100;
// Has to agree with kGame, which asks for the next state when its own frame counter is exactly
// 100. RunSwitches only runs frames and never switches by itself, so a change here needs the same
// change there.
constexpr int kFramesPerSwitch = 100;
// A fraction of the level after the warm-up, not of the final one: from 200 MB the end may reach
// 210 MB.
constexpr double kAllowedGrowth = 0.05;
/// Small, so that the frames go quickly; every part of the picture is drawn all the same.
constexpr int kScreenWidth = 180;
constexpr int kScreenHeight = 320;

// kGame finds "CanvasUI", "Above" and "View" by name, so renaming one here breaks the script.
// "Above" gets its target texture, and "View" the same texture to show, only when Main runs.
constexpr std::string_view kScene = R"({"objects": [
  {"name": "Camera", "position": [0, 0, -12], "tag": "MainCamera", "components": [
    {"type": "Engine.Camera", "background_color": [0.02, 0.02, 0.06]},
    {"type": "Tessark.MultiPostProcess", "m_Shader": "Tessark/Bloom",
     "parameters": {"_EnableBloom": true, "_Scaler": 2}}]},
  {"name": "Above", "position": [0, 12, 0], "rotation": [90, 0, 0], "components": [
    {"type": "Engine.Camera", "depth": -1, "allow_dynamic_resolution": true}]},
  {"name": "Floor", "position": [0, -3, 0], "scale": [3, 1, 3], "components": [
    {"type": "Engine.MeshFilter", "shared_mesh": "plane"},
    {"type": "Engine.MeshRenderer", "shared_material": {"shader": "Lit", "color": [0.3, 0.3, 0.4]}}]},
  {"name": "CameraUI", "position": [0, 0, -100], "components": [
    {"type": "Engine.Camera", "depth": 2, "clear_flags": "Depth", "orthographic": true,
     "orthographic_size": 960}]},
  {"name": "CanvasUI", "components": [
    {"type": "Engine.UI.Canvas", "render_mode": "Camera", "camera": {"object": "CameraUI"}},
    {"type": "Engine.UI.CanvasScaler"}], "children": [
    {"name": "Panel", "rect": {"size_delta": [800, 200], "anchored_position": [0, 700]}, "components": [
      {"type": "Engine.UI.Image", "color": [0.2, 0.42, 0.8]}], "children": [
      {"name": "Label", "rect": {"size_delta": [800, 200]}, "components": [
        {"type": "Engine.UI.Text", "text": "soak 浸泡", "font_size": 60, "alignment": "MiddleCenter"}]}]},
    {"name": "View", "rect": {"size_delta": [400, 400], "anchored_position": [0, -600]}, "components": [
      {"type": "Engine.UI.RawImage"}]}]},
  {"name": "GameMgr", "components": [{"type": "Tessark.GameMgr"}],
   "children": [{"name": "CanvasUIWorld"}, {"name": "CanvasCombat", "children": [{"name": "lv_effect"}]}]}
]})";

// kGame starts one of these every 10 frames, at x positions from -3 to 3.
constexpr std::string_view kEffect = R"({"components": [
  {"type": "Engine.ParticleSystem", "rate": 200, "size": 0.3, "speed": 3},
  {"type": "Engine.ParticleRenderer", "shared_material": {"shader": "Unlit", "color": [1, 0.3, 0.6]}},
  {"type": "Engine.TrailRenderer"}, {"type": "EffectScaleAnim"}],
  "children": [{"components": [{"type": "EffectRotationAnim"}]}]})";

// Main makes 20 of these. Each tween starts another when it finishes, so that figures are still
// moving when a switch comes.
constexpr std::string_view kFigure = R"({"scale": [0.5, 0.5, 0.5], "components": [
  {"type": "Engine.MeshFilter", "shared_mesh": "cube"},
  {"type": "Engine.MeshRenderer", "shared_material": {"shader": "Lit", "color": [1, 0.6, 0.2]}}]})";

// Replaced every 20 frames: kGame destroys the previous label before it makes the next, so it
// holds one at a time.
constexpr std::string_view kLabel = R"({"rect": {"size_delta": [600, 80]}, "components": [
  {"type": "Engine.UI.Text", "text": "made and gone", "font_size": 40}]})";

// Nothing is stopped or unregistered before a switch: the host has to cope with what is left.
constexpr std::string_view kGame = R"lua(
local game, sdk = Tessark.GameMgr.instance, Tessark.SDK.Instance
local effect, figure = Engine.Assets.Load("effect.json"), Engine.Assets.Load("figure.json")
local label_template, canvas = Engine.Assets.Load("label.json"), Engine.SceneObject.Find("CanvasUI")
local frame, figures, downloads, label = 0, {}, {}, nil

local function tween(figure)
  game.anim_mgr:MoveTo(figure.transform, Vector3(math.random(9) - 5, math.random(5) - 3, 0), 0.3, Tween.Ease.OutSine,
                       function(finished) if finished then tween(figure) end end)
end

function Main()
  local view = Engine.RenderTexture.New(64, 64, 24)
  Engine.SceneObject.Find("Above"):GetComponent(Engine.Camera.GetClassType()).target_texture = view
  canvas.transform:Find("View"):GetComponent(Engine.UI.RawImage.GetClassType()).texture = view
  for i = 1, 20 do
    figures[i] = Engine.Object.Instantiate(figure)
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
    game.effect_mgr:CreateEffect(effect, Vector3(frame % 7 - 3, 0, 0), Quaternion(), 0.4, 0.2)
    downloads[#downloads + 1] = Tessark.WWWEx("file://" .. Engine.Application.data_folder .. "/payload")
  end
  if frame % 20 == 0 then
    if label then Engine.Object.Destroy(label) end
    label = Engine.Object.Instantiate(label_template)
    label.transform:SetParent(canvas.transform, false)
  end
  if frame == 100 then game:GotoState(3) end
end

function Destroy()
  for _, figure in ipairs(figures) do Engine.Object.Destroy(figure) end
  if label then Engine.Object.Destroy(label) end
end
)lua";

double ResidentMegabytes() {
  double pages = 0;
  // The first field of statm is the total size and the second the resident one, both in pages.
  // Reading twice into the same variable leaves the second.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  // With pages of 4,096 bytes, 51,200 pages give 200 MB.
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Runs `count` rounds of kFramesPerSwitch frames, leaving the switching to the script. It throws
// at the first round that reported an error, so a broken script cannot pass as one that merely
// uses little memory.
void RunSwitches(TestApp& app, int count) {
  for (int i = 0; i < count; ++i) {
    app.RunFrames(kFramesPerSwitch);
    app.TakeLog();
    const std::vector<std::string> errors = app.TakeErrors();
    // The text goes in as an argument, not as the format, since a script error may contain braces.
    // Only the first error of the round is reported.
    if (!errors.empty()) throw Error("{}", errors.front());
  }
}

// Warm-up and measurement share one app, so that what the first leaves behind is part of the level
// that the second is compared with. The files have to be in place before the first frames run.
bool Soak() {
  TestApp app;
  app.launch.screen_width = kScreenWidth;
  app.launch.screen_height = kScreenHeight;
  app.CopyFromShowcase("shaders");
  app.WriteFile("scenes/main.json", kScene);
  app.WriteFile("figure.json", kFigure);
  app.WriteFile("label.json", kLabel);
  app.WriteFile("effect.json", kEffect);
  app.WriteFile("payload", std::string(20'000, 'x'));
  const std::string main = app.root / "persistent/lua64/client/Main.lua";
  // Appended, so that the script already there runs first and global functions that kGame defines
  // again, such as Main, take the place of earlier ones.
  Files::Write(main, Files::Read(main).append(kGame));

  RunSwitches(app, kWarmUpSwitches);
  const double warm = ResidentMegabytes();
  RunSwitches(app, kSwitches);
  const double last = ResidentMegabytes();
  // The growth is relative to the warm level: 200 MB and then 206 MB prints +3.0%. The message
  // count is only reported and does not affect the result.
  fmt::print(
      "{:.1f} MB after the warm-up and {:.1f} MB ({:+.1f}%) {} frames and {} switches later; "
      "{} messages delivered\n",
      warm, last, (last / warm - 1) * 100, kSwitches * kFramesPerSwitch, kSwitches,
      app.Lua("return Tessark.GameMgr.instance.lua_version + 1"));
  // Only growth fails: a lower level passes, and so does one exactly at the limit. A peak between
  // the two readings goes unnoticed.
  return last <= warm * (1 + kAllowedGrowth);
}

}  // namespace
}  // namespace Tessark

// Nothing is caught here, so an error thrown by RunSwitches ends the program abnormally instead of
// returning 1.
int main() { return Tessark::Soak() ? 0 : 1; }
