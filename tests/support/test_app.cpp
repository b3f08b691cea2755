/*
 * Builds a small app in a temporary folder, from a scene, an updater script and a game script, and
 * drives the real host through it. The constructor writes the files and starts collecting the log;
 * `Load` creates the runner once, from `launch` and the files as they are at that moment.
 * `RunFrames`, `Lua`, `SetGlobal` and `Spawn` start the game themselves when nothing runs yet,
 * while `GetGlobal` needs running scripts. Calls into Lua share one stack, which each of them has
 * to leave as it was.
 */
#include "support/test_app.h"

#include <cstdlib>
#include <filesystem>
#include <lua.hpp>

#include "core/binding/push.h"
#include "core/binding/read.h"
#include "core/boot/game_mgr.h"
#include "core/lua/lua_script_mgr.h"
#include "core/util/util.h"
#include "platform/assets/assets.h"
#include "platform/base/files.h"

namespace Tessark {
namespace {

constexpr std::string_view kScene = R"({"objects": [
  {"name": "CanvasUI",
   "components": [{"type": "Engine.UI.Canvas"}, {"type": "Engine.UI.CanvasScaler"}]},
  {"name": "GameMgr", "components": [{"type": "Tessark.GameMgr"}],
   "children": [{"name": "CanvasUIWorld"},
                {"name": "CanvasCombat", "children": [{"name": "lv_effect"}]}]}
]})";

// `Main` asks at once for state 3, the state that `StartGame` waits for.
constexpr std::string_view kUpdater = R"(
require "values"
function Main() Tessark.GameMgr.instance:GotoState(3) end
function Update() end
)";

// The globals look up their hook at each call, so a test can set or replace one while the game
// runs. The checks raise errors at level 2, which blames the line that called the check. In
// `near`, two values without components fail instead of passing as equal, because `#want > 0` is
// required.
constexpr std::string_view kGame = R"(
require "values"
Hooks = {}
for _, name in ipairs{"Update", "LateUpdate", "FixedUpdate", "OnGUI", "OnPause"} do
  _G[name] = function(...) if Hooks[name] then return Hooks[name](...) end end
end
function OnLevelWasLoaded() end
function Main() end

function same(got, wanted)
  if got ~= wanted then error(("got %s, wanted %s"):format(tostring(got), tostring(wanted)), 2) end
end

-- A plain number stands for every component of a library value.
function near(got, wanted, margin)
  local function parts(value)
    if type(value) == "number" then return {value} end
    return type(value) == "table" and value.Get and {value:Get()} or {}
  end
  local have, want = parts(got), parts(wanted)
  if #want == 1 then
    for i = 2, #have do want[i] = want[1] end
  end
  local close = #have == #want and #want > 0
  for i = 1, #want do close = close and math.abs(have[i] - want[i]) <= (margin or 1e-4) end
  if not close then
    error(("got %s, wanted about %s"):format(tostring(got), tostring(wanted)), 2)
  end
end

function fails(text, call, ...)
  local ok, message = pcall(call, ...)
  if ok then error("no error, wanted " .. text, 2) end
  if not message:find(text, 1, true) then error(("got %s, wanted %s"):format(message, text), 2) end
end

function add(class, object)
  return (object or Engine.SceneObject.New("Object")):AddComponent(class.GetClassType())
end
)";

/// Where a chunk was given, as "tests/core/x_test.cpp:12 Lua", so that its errors read
/// "tests/core/x_test.cpp:12 Lua:3: ..." for line 3 of the chunk. The path is cut at the tests'
/// folder, since a shared compiler cache may hand out an object compiled in another checkout.
std::string ChunkName(const std::source_location& call) {
  std::string_view file = call.file_name();
  // "/x/tests/core/a.cpp" becomes "tests/core/a.cpp"; a path without that folder stays whole.
  if (const size_t tests = file.rfind("/tests/"); tests != std::string_view::npos) {
    file.remove_prefix(tests + 1);
  }
  return fmt::format("{}:{} Lua", file, call.line());
}

LuaState& CurrentState() {
  if (!LuaScriptMgr::Instance) throw Error("no scripts are running");
  return *LuaScriptMgr::Instance->lua;
}

}  // namespace

const std::string TestApp::kShowcase = TESSARK_SHOWCASE_FOLDER;

TestApp::TestApp()
    : hook_([this](const std::string& text, const std::string&, LogType type) {
        // An error goes into both lists, so `TakeErrors` does not remove it from what `TakeLog`
        // returns.
        lines_.push_back(text);
        if (type == LogType::kError || type == LogType::kException) errors_.push_back(text);
      }) {
  // Only the variable's presence counts, so even an empty value turns the echo on.
  Log::SetEcho(std::getenv("TESSARK_TEST_LOG") != nullptr);
  // Deep enough that the developer folders, which lie above the data folder, are ours too.
  launch.data_folder = root / "a/b/c/app";
  launch.persistent_folder = root / "persistent";
  WriteFile("scenes/main.json", kScene);
  WriteFile("packaged/lua64/Updater.lua", kUpdater);
  WriteFile("packaged/lua64/updater_filelist", "");
  root.Write("persistent/lua64/values.lua", Files::Read(kShowcase + "/scripts/values.lua"));
  root.Write("persistent/lua64/client/Main.lua", kGame);
  // These settings belong to no `TestApp`, so what an earlier one in the same process left there
  // is cleared.
  Util::lua_path = Util::lua_data_path = std::nullopt;
}

// Members are destroyed in reverse order: the runner ends while the hook can still record its last
// lines, the hook goes before the lists it fills, and the folder is deleted after the runner is
// done with it.
TestApp::~TestApp() = default;

void TestApp::WriteFile(std::string_view path, std::string_view bytes) const {
  // The path repeats the data folder set in the constructor, whereas `CopyFromShowcase` follows
  // `launch.data_folder`.
  root.Write("a/b/c/app/" + std::string(path), bytes);
}

void TestApp::CopyFromShowcase(const std::string& path) const {
  namespace fs = std::filesystem;
  const fs::path target = launch.data_folder + "/" + path;
  fs::create_directories(target.parent_path());
  fs::copy(kShowcase + "/" + path, target,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void TestApp::Load() {
  // A second call keeps the running host, so files and `launch` settings changed since then do not
  // restart it.
  if (!runner_) runner_.emplace(launch);
}

void TestApp::StartGame() {
  // This comes first because `RunFrames` calls `StartGame` when there is no runner, and the two
  // would call each other without end.
  Load();
  // The limit ends the wait after 20 frames even if the game never gets to state 3.
  for (int frame = 0; frame < 20 && GameMgr::instance->state < 3; ++frame) RunFrames();
}

void TestApp::StartEngine() {
  // Replaces the scene on disk, so it has to happen before the host loads it.
  WriteFile("scenes/main.json", R"({"objects": []})");
  Load();
}

void TestApp::RunFrames(int count) {
  if (!runner_) StartGame();
  for (int frame = 0; frame < count; ++frame) runner_->world().RunFrame(Runner::kHeadlessStep);
}

void TestApp::RunSeconds(double seconds) {
  // Rounding keeps a quotient just below a whole number from losing a frame: 0.1 s at 1/60 s a
  // frame gives 6.
  RunFrames(ToInt(std::round(seconds / Runner::kHeadlessStep)));
}

std::string TestApp::Lua(std::string_view code, const std::source_location& call) {
  if (!runner_) StartGame();
  LuaState& state = CurrentState();
  lua_State* L = state.L();
  // The guard below restores the stack after this chunk, so values found here come from earlier
  // work. The check also makes index 1 the place of the chunk's result.
  if (lua_gettop(L) != 0) throw Error("{} values were left on the Lua stack", lua_gettop(L));
  const StackGuard stack(L);
  LuaState::Compile(L, code, ChunkName(call));
  state.CallOrThrow(L, 0, 1);
  return GetLuaString(L, 1).value_or("nil");
}

void TestApp::SetGlobal(const char* name, const Value& value) {
  if (!runner_) StartGame();
  PushVarObject(CurrentState().L(), value);
  lua_setglobal(CurrentState().L(), name);
}

Value TestApp::GetGlobal(const char* name) {
  lua_State* L = CurrentState().L();
  const StackGuard stack(L);
  lua_getglobal(L, name);
  return GetVarObject(L, lua_gettop(L));
}

Ref<SceneObject> TestApp::Spawn(std::string_view json) {
  if (!runner_) StartGame();
  // The counter gives each template a file of its own, so that one spawn does not overwrite
  // another's.
  const std::string path = fmt::format("spawned{}.json", ++spawned_);
  WriteFile(path, json);
  const Value loaded = Use<Assets>().Load(path, TypeOf<SceneObject>());
  const Ref<SceneObject> object = FromValue<SceneObject>(loaded).Instantiate();
  // On an engine started without scripts there is no state to hold the global, and `SetGlobal`
  // would throw.
  if (LuaScriptMgr::Instance) SetGlobal(object->name().c_str(), ToValue(object));
  return object;
}

}  // namespace Tessark
