#include "comparison.h"
#include "core/loading/scramble.h"
#include "core/util/digest.h"
#include "core/util/util.h"
#include "support/temp_folder.h"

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

const bool kAdded =
    Bench::Compare({"loading: md5file of 32 MB", HashFile, "OpenSSL's MD5", HashMemory, 1.3}) &&
    Bench::Compare({"loading: unscrambling 32 MB", Unscramble, "OpenSSL's MD5", HashMemory, 1});

}  // namespace
}  // namespace Tessark
