// The guides as a reader takes them: the worked example runs as it stands, and every link into
// the reference reaches an entry.

#include <regex>

#include "platform/base/files.h"
#include "support/host_test.h"
#include "support/pixels.h"

namespace Tessark {
namespace {

std::string Guide(const std::string& name) {
  return Files::Read(TestApp::kShowcase + "/../../docs/" + name);
}

struct Block {
  /// What follows the opening fence: the language, and for a file its path.
  std::string info;
  std::string code;
};

/// The fenced blocks of the section under `heading`, in order.
std::vector<Block> BlocksOf(const std::string& guide, const std::string& heading) {
  const size_t start = guide.find("\n## " + heading + "\n");
  const std::string section = guide.substr(start, guide.find("\n## ", start + 1) - start);
  static const std::regex kFence("\n```([^\n]*)\n([^]*?)\n```");
  std::vector<Block> blocks;
  for (auto it = std::sregex_iterator(section.begin(), section.end(), kFence);
       it != std::sregex_iterator(); ++it) {
    blocks.push_back({(*it)[1], (*it)[2]});
  }
  return blocks;
}

/// The share of the picture's pixels in the columns [from, to) that `is` holds for.
template <class Test>
float ShareOf(const Texture2D& picture, int from, int to, const Test& is) {
  int count = 0;
  for (int x = from; x < to; ++x) {
    for (int y = 0; y < picture.height(); ++y) count += is(picture.GetPixel(x, y));
  }
  return static_cast<float>(count) / static_cast<float>((to - from) * picture.height());
}

class DocsTest : public HostTest {};

TEST_F(DocsTest, TheWorkedExampleOfTheScriptingGuideRunsInTheStartersScene) {
  launch.screen_width = 180;
  launch.screen_height = 320;
  for (const char* file : {"scenes/main.json", "config.txt"}) {
    WriteFile(file, Files::Read(std::string(TESSARK_STARTER_FOLDER) + "/" + file));
  }
  const std::vector<Block> blocks = BlocksOf(Guide("scripting.md"), "A worked example");
  ASSERT_EQ(blocks.size(), 4);
  std::string script;
  for (const Block& block : blocks) {
    if (block.info.starts_with("json ")) WriteFile(block.info.substr(5), block.code);
    if (block.info == "lua") script += block.code + "\n";
  }
  Lua(script);
  RunFrames(2);

  EXPECT_EQ(Lua("return Engine.SceneObject.Find('Spare') == nil"), "True");
  EXPECT_THAT(Files::Read(launch.persistent_folder + "/outLog.txt"),
              HasSubstr("[Log] made sphere and Marker"));
  // The red sphere lies left of the starter's orange cube, the blue copy of the template right of
  // it, and the red spare above it.
  Texture2D shot;
  shot.LoadImage(Files::Read(launch.persistent_folder + "/shot.png"));
  ASSERT_EQ(shot.width(), 180);
  const auto red = [](const Color& c) { return c.r > 0.3f && c.r > 2 * c.b && c.r > 2 * c.g; };
  const auto blue = [](const Color& c) { return c.b > 0.3f && c.b > 2 * c.r; };
  EXPECT_GT(ShareOf(shot, 0, 50, red), 0.05f);
  EXPECT_EQ(ShareOf(shot, 130, 180, red), 0);
  EXPECT_GT(ShareOf(shot, 130, 180, blue), 0.05f);
  EXPECT_EQ(ShareOf(shot, 0, 50, blue), 0);
  const Color above = shot.GetPixel(90, 250);
  EXPECT_TRUE(red(above)) << testing::PrintToString(above);
}

TEST(DocsLinks, EveryLinkIntoTheReferenceReachesAnEntry) {
  const std::string reference = Guide("reference.md");
  int links = 0;
  for (const char* name : {"scripting.md", "updates.md", "apps.md", "messages.md", "ui.md"}) {
    const std::string guide = Guide(name);
    static const std::regex kLink(R"(\(reference\.md#([^)]+)\))");
    for (auto it = std::sregex_iterator(guide.begin(), guide.end(), kLink);
         it != std::sregex_iterator(); ++it, ++links) {
      EXPECT_THAT(reference, HasSubstr(fmt::format("<a id=\"{}\">", (*it)[1].str()))) << name;
    }
  }
  EXPECT_GT(links, 10);
}

}  // namespace
}  // namespace Tessark
