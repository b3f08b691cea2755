// Prints the class reference of the scripts, or that of scene files, in Markdown.

#include <CLI/CLI.hpp>
#include <filesystem>

#include "app/lua_binder.h"
#include "app/reference_writer.h"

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
    fmt::print("{}", scenes ? writer.WriteScenes() : writer.Write());
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "tessark_reference: {}\n", failure.what());
    return 1;
  }
}
