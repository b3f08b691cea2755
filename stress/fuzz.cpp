// libFuzzer targets for what parses outside bytes; TESSARK_FUZZ names the one to run. An error is
// a fine answer to any input. A crash, a hang, a sanitizer's report or a broken promise is not.

#include <cstdlib>
#include <map>

#include "core/loading/scramble.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene.h"
#include "support/test_app.h"

namespace Tessark {
namespace {

/// The input as a template, beside the showcase's files.
class InputSource : public AssetSource {
 public:
  // Only views the input, which must outlive this source.
  explicit InputSource(std::string_view input) : input_(input) {}

  std::string Read(const std::string& path) override {
    // Any other path goes to the app's own assets, so an input can refer to real files.
    return path == "input.json" ? std::string(input_) : Use<Assets>().Read(path);
  }

 private:
  std::string_view input_;
};

void FuzzScene(TestApp& app, std::string_view input) {
  InputSource source(input);
  // The input goes in twice: as a scene, and as a template that is made into an object and cloned.
  Guard([&] { source.LoadScene("input.json"); });
  Guard([&] {
    const Value loaded = source.Load("input.json", TypeOf<Object>());
    FromValue<Object>(loaded).Clone();
  });
  app.RunFrames(2);
  source.DestroyLoaded();
  for (const Ref<SceneObject>& root : Use<Scene>().Roots()) {
    // Destroying one root may take a later one with it, hence the test.
    if (root) root->DestroyNow();
  }
}

void FuzzBundle(TestApp& app, std::string_view input) {
  Bytes bytes = ToBytes(input);
  Scramble().Apply(bytes.items(), bytes.size(), 0);
  app.WriteFile("input.bundle", ToText(bytes));
  app.Lua(
      "loader = Tessark.Util.LoadFromStreamAsync(Engine.Application.data_folder .. "
      "'/input.bundle')");
  while (app.Lua("return loader.resBundleCreateRequest.is_done") != "True") app.RunFrames();
  // An input that yields no bundle ends here. Each asset is loaded under its own pcall, so a
  // broken one does not keep the rest from being tried.
  app.Lua(R"(
    local bundle = loader.resBundleCreateRequest.bundle
    loader:Dispose()
    if not bundle then return end
    local paths = bundle:GetPaths()
    for i = 0, paths.Length - 1 do pcall(bundle.Load, bundle, paths[i]) end
    bundle:Unload(true)
  )");
  app.RunFrames();
}

void FuzzMessage(TestApp& app, std::string_view input) {
  app.SetGlobal("input", ToValue(input));
  // Sends the input by two ways, as a parameter and as an opened notification. The assertion
  // stands outside pcall: whatever quotes or braces the input holds, each text must decode to
  // exactly func_name and param.
  app.Lua(R"(
    local sdk, texts = Tessark.SDK.Instance, {}
    sdk:RegisterLuaObj{RecvFromSDK = function(_, text) texts[#texts + 1] = text end}
    local parameters = Tessark.Util.NewStringObjectDictionary()
    parameters:Add("name", input)
    pcall(sdk.CallLuaFunc, sdk, "OnReceiveJPush", parameters)
    sdk.object:SendMessage("OnOpenNotification", input)
    for _, text in ipairs(texts) do
      local message, members = require("cjson").decode(text), 0
      for _ in pairs(message) do members = members + 1 end
      assert(members == 2 and message.func_name == "OnReceiveJPush" and message.param ~= nil, text)
    end
  )");
}

void FuzzRichText(TestApp& app, std::string_view input) {
  // The sheet outlives the call, so later inputs reuse its text.
  if (app.Lua("return Sheet") == "nil") {
    app.Spawn(R"({"name": "Sheet", "components": [{"type": "Engine.UI.Canvas"}], "children": [
      {"name": "Text", "rect": {"size_delta": [200, 200]}, "components": [{"type": "Tessark.MixText"}]}]})");
  }
  app.SetGlobal("input", ToValue(input));
  // A parameter of even length rewrites its tag. Length comes from the first byte and ranges from
  // -50 to 205, so negative and overlong values are tried too: "ab" gives 97 - 50 = 47.
  app.Lua(R"(
    local text = Sheet.transform:GetChild(0):GetComponent(Tessark.MixText.GetClassType())
    text:RegisterCallBack({}, function() text:GetTagDataArray() end, function(_, tag, param)
      if #param % 2 == 0 then tag.link, tag.PopulateText, tag.Length = param, param, param:byte() - 50 end
    end)
    text.text = input
  )");
  app.RunFrames();
}

/// As a message, and as a descriptor set whose own types then decode it.
void FuzzProtobuf(TestApp& app, std::string_view input) {
  app.SetGlobal("input", ToValue(input));
  // The descriptors are loaded once, into a global. An input that decodes as a set is encoded
  // again, loaded, and then decoded as each message type that it lists: package a with message B
  // gives a.B, and no package gives .B.
  app.Lua(R"(
    local pb, set = require "pb", "google.protobuf.FileDescriptorSet"
    loaded = loaded or assert(pb.loadfile(os.getenv("TESSARK_DESCRIPTORS")))
    local ok, message = pcall(pb.decode, set, input)
    if not ok or not message then return end
    pcall(pb.encode, set, message)
    pcall(pb.load, input)
    for _, file in ipairs(message.file or {}) do
      for _, kind in ipairs(file.message_type or {}) do
        pcall(pb.decode, (file.package or "") .. "." .. (kind.name or ""), input)
      end
    end
  )");
}

std::unique_ptr<TestApp> NewApp(bool for_scenes) {
  auto app = std::make_unique<TestApp>();
  app->launch.screen_width = app->launch.screen_height = 32;
  // The scene target gets the showcase's files and the engine alone; the others talk to the
  // started game through Lua.
  if (for_scenes) {
    app->CopyFromShowcase(".");
    app->StartEngine();
  } else {
    app->StartGame();
  }
  return app;
}

}  // namespace
}  // namespace Tessark

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Tessark;
  using Target = void (*)(TestApp&, std::string_view);
  // Chosen once per process; at() throws on a name that is not in the map.
  static const Target target = std::map<std::string, Target>{
      {"scene", FuzzScene},
      {"bundle", FuzzBundle},
      {"message", FuzzMessage},
      {"rich-text", FuzzRichText},
      {"protobuf", FuzzProtobuf}}.at(std::getenv("TESSARK_FUZZ"));
  // One app serves every input, since libFuzzer calls this function many times in a process. What
  // a target leaves behind is still there for the next input.
  static const std::unique_ptr<TestApp> app = NewApp(target == FuzzScene);
  target(*app, {reinterpret_cast<const char*>(data), size});
  // Taken after each input, so that neither piles up over a long run.
  app->TakeLog();
  app->TakeErrors();
  return 0;
}
