// The class reference, as the program's own declarations and headers give it.

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <regex>
#include <sstream>

#include "app/lua_binder.h"
#include "app/reference_writer.h"
#include "platform/assets/assets.h"
#include "platform/base/text.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

class ReferenceTest : public testing::Test {
 protected:
  /// Written once, inside the first test, so that a writer that throws fails that test.
  static const ReferenceWriter& Writer() {
    static const ReferenceWriter writer = [] {
      LuaBinder::RegisterClasses();
      return ReferenceWriter(TestApp::kShowcase + "/../../src");
    }();
    return writer;
  }
  static const std::string& Reference() {
    static const std::string reference = Writer().Write();
    return reference;
  }
  static const std::string& Scenes() {
    static const std::string scenes = Writer().WriteScenes();
    return scenes;
  }
};

TEST_F(ReferenceTest, EveryClassTableHasTheContractOfItsHeader) {
  const std::vector<std::string_view> lines = Split(Reference(), '\n');
  int classes = 0;
  for (size_t i = 0; i + 2 < lines.size(); ++i) {
    if (!lines[i].starts_with("### ")) continue;
    ++classes;
    const std::string_view contract = lines[i + 2];
    EXPECT_FALSE(contract.starts_with("Class") || contract.starts_with("Table of") ||
                 contract.starts_with("Enumeration"))
        << lines[i];
  }
  EXPECT_GT(classes, 250);
}

TEST_F(ReferenceTest, EachEntryGivesKindTypesAndAccess) {
  for (
      const char* entry : {
          // A class, its base, its header and its first sentence, whatever follows it.
          "### <a id=\"Engine.SceneObject\"></a>Engine.SceneObject\n\nA named node of the scene "
          "with a transform and further components.\n\nClass; base "
          "[Engine.Object](#Engine.Object); in `platform/scene/scene_object.h`.",
          // A static method that a folder above adds.
          "| <a id=\"Engine.SceneObject.CreatePrimitive\"></a>`CreatePrimitive` | static method | "
          "(mesh_name: string) → [Engine.SceneObject](#Engine.SceneObject) or nil | A new object",
          "| <a id=\"Engine.Mesh.vertex_count\"></a>`vertex_count` | field | integer, read only |",
          // The names of the declaration's parameters, and the sentence above it.
          "| <a id=\"Tessark.AStar.New\"></a>`New` | constructor | (row_count: integer, "
          "column_count: integer, max_dit: integer) → [Tessark.AStar](#Tessark.AStar) or nil | "
          "A grid of `row_count` rows",
          // An array that a function gives, and host lists that fields hold.
          "(start_x: integer, start_y: integer, end_x: integer, end_y: integer) → "
          "([Tessark.Vector2P](#Tessark.Vector2P) or nil)[] or nil",
          "| <a id=\"Engine.LineRenderer.points\"></a>`points` | field | list of Vector3, read and "
          "written |",
          "| <a id=\"Tessark.TagData.boundList\"></a>`boundList` | field | list of Vector4 or nil, "
          "read and written |",
          // A script's function is never nil, even where the declaration takes none.
          "| <a id=\"OutLog.RegisterShowLogFunction\"></a>`RegisterShowLogFunction` | static "
          "method | (func: LuaFunction) |",
          // A member bound by a function of its own, with that function's parameters.
          "| <a id=\"Runtime.List.Add\"></a>`Add` | method | (item: any) |",
          // Overloads, one to a line.
          "| <a id=\"Engine.Material.New\"></a>`New` | constructor | "
          "(shader: [Engine.Shader](#Engine.Shader))"
          " → [Engine.Material](#Engine.Material) or nil<br>(original: "
          "[Engine.Material](#Engine.Material))",
          "| `Linear` | 0 |",
          // Names that a helper's lambdas give, a pack taking those of the function it binds.
          "| <a id=\"AnimMgr.MoveTo\"></a>`MoveTo` | method | (trans: "
          "[Engine.Transform](#Engine.Transform), pos: Vector3, time: number, ease: "
          "[Tween.Ease](#Tween.Ease))<br>(trans: [Engine.Transform](#Engine.Transform), pos: "
          "Vector3, time: number, ease: [Tween.Ease](#Tween.Ease), cb_func: LuaFunction) |",
          "| <a id=\"EventRegister.RegisteToggleOnValueChanged\"></a>"
          "`RegisteToggleOnValueChanged` | method | (func: LuaFunction) |",
          // A record's fields as its constructor's names; a constructor's defaults left out; a
          // function of the binding's own file; a name in a comment.
          "(x: number, y: number, width: number, height: number) → [Engine.Rect](#Engine.Rect)",
          "| <a id=\"Engine.Texture2D.New\"></a>`New` | constructor | (width: integer, height: "
          "integer) →",
          "| <a id=\"Debugger.Log\"></a>`Log` | static method | (text: string, arguments: "
          "string...) |",
          "| <a id=\"Tessark.SDK.OnPause\"></a>`OnPause` | method | (paused: boolean) |",
          // A class whose objects reach the scripts without a table.
          "Class without a table, whose objects scripts are given; base "
          "[Engine.UI.ScrollCell](#Engine.UI.ScrollCell); in `ui/scroll/my_scroll_ui_item.h`.",
          // A nested class declared out of line, and a container of a template.
          "### <a id=\"Tessark.Util.Loader\"></a>Tessark.Util.Loader\n\nKeeps",
          // A short name that another header declares too.
          "### <a id=\"Engine.UI.Image\"></a>Engine.UI.Image\n\nShows a sprite",
          "### <a id=\"List_string\"></a>List_string\n\nA sequence that the host and the scripts "
          "share: a copy is the same sequence, and keeps it alive.\n",
      }) {
    EXPECT_THAT(Reference(), HasSubstr(entry));
  }
  // Classes without a table, such as the debug camera, and hidden members are left out.
  EXPECT_THAT(Reference(), Not(HasSubstr("Controller")));
  EXPECT_LT(Reference().find("\n## platform\n"), Reference().find("\n## core\n"));
}

TEST_F(ReferenceTest, NoTwoClassesShareADeclaration) {
  EXPECT_THAT(Writer().SharedDeclarations(), IsEmpty());
}

TEST_F(ReferenceTest, EveryMemberSaysWhatItDoes) {
  std::vector<std::string> unexplained = Writer().Unexplained();
  EXPECT_THAT(unexplained, IsEmpty());
}

TEST_F(ReferenceTest, SceneFilesHaveEveryComponentTypeWithItsFieldsAndDefaults) {
  // With a running scene, as the tool has, components give their accessors' defaults too.
  TestApp app;
  app.StartEngine();
  const std::string scenes = Writer().WriteScenes();
  for (const char* entry : {
           // A component without a class table, and a default from the declaration.
           "### <a id=\"CallLuaObj\"></a>CallLuaObj\n",
           "| <a id=\"Engine.ClipPlayer.clips\"></a>`clips` |",
           "| <a id=\"Engine.Animator.speed\"></a>`speed` | number | `1` |",
           "| <a id=\"Engine.UI.Text.font_size\"></a>`font_size` | integer | `28` |",
           // The system's own component's accessor, and a record written out.
           "| <a id=\"Tessark.DynamicWipeMask.wipeRadius\"></a>`wipeRadius` | Vector2 | `[10, 10]` "
           "|",
           "`{\"x\": 0, \"y\": 0, \"width\": 1, \"height\": 1}`",
           "## <a id=\"needs\"></a>What a game's first scene needs",
           // What an authored call can reach on a component without a class table.
           "Receives, as an authored call's `method` or a message by name: `CallLua`(text: "
           "string).",
       }) {
    EXPECT_THAT(scenes, HasSubstr(entry));
  }
}

TEST_F(ReferenceTest, EveryLinkOfBothReferencesReachesAnEntry) {
  static const std::regex kLink(R"(\]\((reference\.md)?#([^)]+)\))");
  int links = 0;
  for (const std::string* document : {&Reference(), &Scenes()}) {
    for (auto it = std::sregex_iterator(document->begin(), document->end(), kLink);
         it != std::sregex_iterator(); ++it, ++links) {
      const std::string& target = (*it)[1].matched ? Reference() : *document;
      EXPECT_THAT(target, HasSubstr(fmt::format("<a id=\"{}\">", (*it)[2].str()))) << it->str();
    }
  }
  EXPECT_GT(links, 1000);
}

class SceneExampleTest : public HostTest {};

TEST_F(SceneExampleTest, TheReferencesExampleSceneStartsAGame) {
  LuaBinder::RegisterClasses();
  const std::string scenes = ReferenceWriter(kShowcase + "/../../src").WriteScenes();
  const size_t start = scenes.find("```json\n") + 8;
  WriteFile("scenes/main.json", scenes.substr(start, scenes.find("```", start) - start));
  WriteFile("config.txt", "name:example\r\nversion:1.0.0\r\n");
  StartGame();
  EXPECT_EQ(Lua("return Engine.SceneObject.Find('CanvasUI/Title')"
                ":GetComponent(Engine.UI.Text.GetClassType()).text"),
            "Hello");
}

/// A scene with an object for each component type of the scene-file reference, inactive so that
/// nothing starts, whose component is given every default that the reference shows for it.
std::string SceneOfEveryDefault(const std::string& scenes) {
  static const std::regex kSection(R"(^### <a id="[^"]+"></a>(\S+)$)");
  static const std::regex kField(R"(^\| <a id="[^"]+"></a>`([^`]+)`$)");
  std::vector<std::string> objects;
  std::string component;
  bool in_components = false;
  std::istringstream lines(scenes);
  for (std::string line; std::getline(lines, line);) {
    std::smatch found;
    if (line.starts_with("## ")) in_components = line.starts_with("## Components of ");
    if (!in_components) continue;
    if (std::regex_match(line, found, kSection)) {
      if (!component.empty()) objects.push_back(component + "}]}");
      component = fmt::format(R"({{"name": "o{}", "active": false, "components": [{{"type": "{}")",
                              objects.size(), found[1].str());
      continue;
    }
    // A row is "| name | type | `default` | sentence |"; an escaped bar is not " | ".
    std::vector<std::string> cells;
    for (size_t at = 0, bar = 0; bar != line.npos; at = bar + 3) {
      bar = line.find(" | ", at);
      cells.push_back(line.substr(at, bar - at));
    }
    if (cells.size() < 4 || !std::regex_match(cells[0], found, kField)) continue;
    const std::string& written = cells[2];
    if (written.size() < 2 || written.front() != '`') continue;
    const std::string value = written.substr(1, written.size() - 2);
    component += fmt::format(R"(, "{}": {})", found[1].str(), value == "none" ? "null" : value);
  }
  if (!component.empty()) objects.push_back(component + "}]}");
  return fmt::format(R"({{"objects": [{}]}})", fmt::join(objects, ",\n"));
}

TEST_F(SceneExampleTest, EveryDefaultThatTheSceneReferenceShowsIsOneThatAFileTakes) {
  LuaBinder::RegisterClasses();
  StartEngine();
  const std::string scenes = ReferenceWriter(kShowcase + "/../../src").WriteScenes();
  const std::string scene = SceneOfEveryDefault(scenes);
  ASSERT_THAT(scene, HasSubstr(R"("type": "Engine.UI.RawImage")"));
  ASSERT_THAT(scene, HasSubstr(R"("uv_rect": {"x": 0, "y": 0, "width": 1, "height": 1})"));
  WriteFile("defaults.json", scene);
  EXPECT_NO_THROW(Use<Engine::Assets>().LoadScene("defaults.json"));
}

}  // namespace
}  // namespace Tessark
