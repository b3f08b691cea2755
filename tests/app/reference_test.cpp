// The class reference, as the program's own declarations and headers give it.

#include <gmock/gmock.h>

#include "app/lua_binder.h"
#include "app/reference_writer.h"
#include "platform/base/text.h"
#include "support/test_app.h"

namespace Tessark {
namespace {

using testing::HasSubstr;
using testing::Not;

class ReferenceTest : public testing::Test {
 protected:
  /// Written once, inside the first test, so that a writer that throws fails that test.
  static const std::string& Reference() {
    static const std::string reference = [] {
      LuaBinder::RegisterClasses();
      return ReferenceWriter(TestApp::kShowcase + "/../../src").Write();
    }();
    return reference;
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
  for (const char* entry : {
           // A class, its base, its header and its first sentence, whatever follows it.
           "### <a id=\"Engine.SceneObject\"></a>Engine.SceneObject\n\nA named node of the scene "
           "with a transform and further components.\n\nClass; base "
           "[Engine.Object](#Engine.Object); in `platform/scene/scene_object.h`.",
           // A static method that a folder above adds.
           "| <a id=\"Engine.SceneObject.CreatePrimitive\"></a>`CreatePrimitive` | static method | "
           "(string) → [Engine.SceneObject](#Engine.SceneObject) or nil |",
           "| <a id=\"Engine.Mesh.vertex_count\"></a>`vertex_count` | field | integer, read only |",
           // Overloads, one to a line.
           "| <a id=\"Engine.Material.New\"></a>`New` | constructor | "
           "([Engine.Shader](#Engine.Shader))"
           " → [Engine.Material](#Engine.Material) or nil<br>([Engine.Material](#Engine.Material))",
           "| `Linear` | 0 |",
           // A class whose objects reach the scripts without a table.
           "Class without a table, whose objects scripts are given; base "
           "[Engine.UI.ScrollCell](#Engine.UI.ScrollCell); in `ui/scroll/my_scroll_ui_item.h`.",
           // A nested class declared out of line, and a container of a template.
           "### <a id=\"Tessark.Util.Loader\"></a>Tessark.Util.Loader\n\nKeeps",
           "### <a id=\"List_string\"></a>List_string\n\nA sequence that the host and the scripts "
           "share: a copy is the same sequence, and keeps it alive.\n",
       }) {
    EXPECT_THAT(Reference(), HasSubstr(entry));
  }
  // Classes without a table, such as the debug camera, and hidden members are left out.
  EXPECT_THAT(Reference(), Not(HasSubstr("Controller")));
  EXPECT_LT(Reference().find("\n## platform\n"), Reference().find("\n## core\n"));
}

}  // namespace
}  // namespace Tessark
