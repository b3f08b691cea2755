#include "devtools/client.h"

#include <array>

#include "core/lua/lua_script_mgr.h"
#include "core/util/util.h"
#include "platform/base/files.h"
#include "platform/gui/gui.h"
#include "platform/render/renderers/skinned_mesh_renderer.h"

namespace Tessark {
namespace {

constexpr int kTurns = 200'000;
constexpr std::array kTests{"Test", "Test2", "Test3", "Test4", "Test5"};

void MoveOnce(Transform& transform, int) {
  [[maybe_unused]] const volatile float read = transform.position().x;
  transform.set_position(kOne);
}

void TurnOnce(Transform& transform, int) { transform.Rotate(kUp, 1); }

void BuildVector(Transform&, int i) {
  // Volatile, or there would be nothing left to time.
  [[maybe_unused]] const volatile float built = Vector3(static_cast<float>(i)).z;
}

void CreateObject(Transform&, int) { SceneObject::New("Object"); }

void CreateRenderer(Transform&, int) {
  const auto renderer = SceneObject::New("Object")->AddComponent<SkinnedMeshRenderer>();
  renderer->cast_shadows = false;
  renderer->receive_shadows = false;
}

constexpr std::array kBodies{MoveOnce, TurnOnce, BuildVector, CreateObject, CreateRenderer};

}  // namespace

void Client::OnCreate() {
  const std::string source = Application::data_folder() + "/../../../source";
  for (const std::string& folder : {Application::data_folder(), source}) {
    Log::Info("{}", folder);
    Log::Info("{}", BoolText(Files::IsFolder(folder)));
  }
  if (!Files::IsFolder(source)) return Log::Info("downloading lua");
  Util::lua_path = source;
  luaMgr = LuaScriptMgr::Build();
  luaMgr->Start();
}

void Client::OnStart() {
  if (luaMgr) luaMgr->DoFile("Test.Lua");
}

void Client::OnUpdate() {
  if (luaMgr) luaMgr->Update();
}

void Client::OnLateUpdate() {
  if (luaMgr) luaMgr->LateUpate();
}

void Client::OnFixedStep() {
  if (luaMgr) luaMgr->FixedUpdate();
}

void Client::OnDestroy() {
  if (luaMgr) luaMgr->Destroy();
}

void Client::OnGui() {
  for (int number = 0; number < std::ssize(kTests); ++number) {
    if (Gui::Button({10, 10 + 60 * static_cast<float>(number), 120, 50}, kTests[number]))
      RunTest(number);
  }
}

void Client::RunTest(int number) {
  const auto body = kBodies[number];
  const int turns = body == CreateRenderer ? kTurns / 10 : kTurns;
  const double start = Time::real_time();
  for (int i = 0; i < turns; ++i) body(transform(), i);
  Log::Info("host cost time: {}", static_cast<float>(Time::real_time() - start));

  if (body == MoveOnce) transform().set_position({});
  if (luaMgr)
    luaMgr->CallLuaFunction(kTests[number],
                            body == MoveOnce ? Values() : Values{Value(transform())});
}

void Client::Declare(Class<Client>& c) {
  c.Name("Client").Base<ScriptComponent>().WithoutClassTable();
}

}  // namespace Tessark
