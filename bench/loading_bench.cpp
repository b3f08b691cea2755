#include "comparison.h"
#include "core/loading/scramble.h"
#include "core/util/util.h"
#include "platform/assets/assets.h"
#include "platform/base/digest.h"
#include "support/temp_folder.h"
#include "support/test_app.h"

namespace Tessark {
namespace {

constexpr size_t kSize = 32 << 20;

void HashFile(benchmark::State& state) {
  const TempFolder folder;
  folder.Write("file", std::string(kSize, 'x'));
  for (auto _ : state) benchmark::DoNotOptimize(Util::md5file(folder / "file"));
}

void HashMemory(benchmark::State& state) {
  const std::string bytes(kSize, 'x');
  for (auto _ : state) benchmark::DoNotOptimize(Digest::Md5(bytes));
}

void Unscramble(benchmark::State& state) {
  constexpr size_t kBlock = 32768;
  std::vector<uint8_t> bytes(kSize);
  for (auto _ : state) {
    for (size_t at = 0; at < kSize; at += kBlock) Scramble().Apply({&bytes[at], kBlock}, kSize, at);
    benchmark::ClobberMemory();
  }
}

/// Loads a template of that many children, each time from a file of its own; the cost is per child,
/// so a load that is linear in the size of the file costs the same for any number.
Bench::Loop LoadTemplate(int children) {
  return [children](benchmark::State& state) {
    TestApp app;
    app.StartEngine();
    std::string json = R"({"name": "Root", "children": [)";
    for (int i = 0; i < children; ++i)
      json += fmt::format(R"({}{{"name": "c{}"}})", i ? "," : "", i);
    json += "]}";
    int loads = 0;
    for (auto _ : state) {
      state.PauseTiming();
      const std::string path = fmt::format("template{}.json", ++loads);
      app.WriteFile(path, json);
      state.ResumeTiming();
      benchmark::DoNotOptimize(Use<Assets>().Load(path, TypeOf<SceneObject>()));
    }
    state.SetItemsProcessed(state.iterations() * children);
  };
}

const bool kAdded =
    Bench::Compare({"loading: md5file of 32 MB", HashFile, "OpenSSL's MD5", HashMemory, 1.3}) &&
    Bench::Compare({"loading: unscrambling 32 MB", Unscramble, "OpenSSL's MD5", HashMemory, 1}) &&
    Bench::Compare({"loading: a template of 64,000 children, per child", LoadTemplate(64'000),
                    "one of 1,000 children", LoadTemplate(1'000), 2});

}  // namespace
}  // namespace Tessark
