// The publisher: lays out an app's update in a folder that a download server serves.

#include <CLI/CLI.hpp>

#include "app/lua_binder.h"
#include "core/loading/publisher.h"

int main(int argc, char** argv) {
  std::string app;
  std::string folder;
  CLI::App cli("Publishes an app's scripts and bundles, as its updater downloads them.");
  cli.add_option("APP", app, "The app's folder")->required()->check(CLI::ExistingDirectory);
  cli.add_option("DIR", folder, "The folder to publish into; it is made when missing")->required();
  CLI11_PARSE(cli, argc, argv);

  try {
    Tessark::LuaBinder::RegisterClasses();
    Tessark::Publisher(app).Publish(folder);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "tessark_publish: {}\n", failure.what());
    return 1;
  }
}
