// The packer: makes a bundle file of a folder.

#include <CLI/CLI.hpp>

#include "core/loading/publisher.h"
#include "platform/base/files.h"

int main(int argc, char** argv) {
  std::string folder;
  std::string bundle;
  Tessark::Scramble scramble;
  bool plain = false;

  CLI::App cli("Packs a folder of templates, scenes and assets into a bundle.");
  cli.add_option("FOLDER", folder, "What to pack")->required()->check(CLI::ExistingDirectory);
  cli.add_option("BUNDLE", bundle, "The file to write")->required();
  cli.add_option("--modulus", scramble.modulus, "The app's scramble_modulus")
      ->check(CLI::PositiveNumber);
  cli.add_option("--multiplier", scramble.multiplier, "The app's scramble_multiplier");
  cli.add_flag("--plain", plain, "Do not scramble: for a bundle read straight from a download");
  // Returns from `main` itself on a bad argument or on `--help`, before anything is packed.
  CLI11_PARSE(cli, argc, argv);

  try {
    // `--plain` passes null, so `--modulus` and `--multiplier` then have no effect. The whole
    // bundle is built in memory before the output is touched, so a failure to pack leaves an
    // earlier bundle as it was.
    const std::string bytes = Tessark::Publisher::PackBundle(folder, plain ? nullptr : &scramble);
    Engine::Files::WriteAtomically(bundle, bytes);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "tessark_pack: {}\n", failure.what());
    return 1;
  }
}
