// Prints the class reference of the scripts, or that of scene files, in Markdown.

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

#include "app/lua_binder.h"
#include "app/reference_writer.h"
#include "app/runner.h"
#include "platform/base/files.h"

namespace {

namespace fs = std::filesystem;

/// An empty app in a folder of its own, removed at the end, whose scene the engine's components
/// are added to so that their defaults can be read.
class EmptyApp {
 public:
  EmptyApp() {
    std::string pattern = (fs::temp_directory_path() / "tessark-reference-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw Tessark::Error("no temporary folder: {}", pattern);
    folder_ = pattern;
    fs::create_directories(folder_ / "app/scenes");
    Engine::Files::Write((folder_ / "app/scenes/main.json").string(), R"({"objects": []})");
  }
  EmptyApp(const EmptyApp&) = delete;
  EmptyApp& operator=(const EmptyApp&) = delete;
  ~EmptyApp() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  Engine::Launch Launch() const {
    return {.data_folder = (folder_ / "app").string(),
            .persistent_folder = (folder_ / "persistent").string()};
  }

 private:
  fs::path folder_;
};

}  // namespace

int main(int argc, char** argv) {
  std::string sources;
  bool scenes = false;
  CLI::App cli("Prints every class table that scripts can reach, from the declarations.");
  cli.add_option("SOURCES", sources, "The folder of the libraries' sources, for the contracts")
      ->required()
      ->check(CLI::ExistingDirectory);
  cli.add_flag("--scenes", scenes, "Prints what scene files may hold instead");
  CLI11_PARSE(cli, argc, argv);

  try {
    Tessark::LuaBinder::RegisterClasses();
    const Tessark::ReferenceWriter writer(sources);
    if (!scenes) {
      fmt::print("{}", writer.Write());
      return 0;
    }
    const EmptyApp app;
    const Tessark::Runner runner(app.Launch());
    fmt::print("{}", writer.WriteScenes());
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "tessark_reference: {}\n", failure.what());
    return 1;
  }
}
