/*
 * Keeps one current log per folder and moves the previous run's log into `logs` under the time of
 * its last line. The constructor archives first, then clears out old archives, then opens a fresh
 * file; Write appends to it line by line. File times are converted to the system clock, so that
 * they can be formatted and compared with the present.
 */
#include "core/log/log_file.h"

#include <array>
#include <ctime>
#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/text.h"

namespace Tessark {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;

constexpr std::chrono::days kArchiveLife(10);

Clock::time_point LastWriteTime(const fs::path& file) {
  return std::chrono::file_clock::to_sys(fs::last_write_time(file));
}

void Archive(const fs::path& log, const fs::path& archives) {
  const std::string name = "TessarkLog_" + FormatLocalTime(LastWriteTime(log), "%Y-%m-%d_%H-%M-%S");
  fs::path archive = archives / (name + ".txt");
  // Two starts within one second would otherwise leave the earlier run without a log.
  for (int suffix = 1; fs::exists(archive); ++suffix) {
    // A second log of the same second gets "_1" after its name, a third "_2".
    archive = archives / fmt::format("{}_{}.txt", name, suffix);
  }
  fs::rename(log, archive);
}

void DeleteOldArchives(const fs::path& archives) {
  const Clock::time_point limit = Clock::now() - kArchiveLife;
  for (const fs::directory_entry& entry : fs::directory_iterator(archives)) {
    if (entry.is_regular_file() && LastWriteTime(entry) < limit) fs::remove(entry);
  }
}

std::string TimeOfDay() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  const Clock::time_point now = Clock::now();
  // The part of the second that has passed, in steps of 100 nanoseconds: 0.25 s gives 2500000, and
  // 0.0000123 s gives 123, which is padded to ".0000123".
  const Ticks fraction =
      std::chrono::floor<Ticks>(now.time_since_epoch() % std::chrono::seconds(1));
  const std::string whole = FormatLocalTime(now, "%H:%M:%S");
  return fraction.count() == 0 ? whole : fmt::format("{}.{:07}", whole, fraction.count());
}

}  // namespace

LogFile::LogFile(const std::string& folder) {
  const std::string log = folder + "/outLog.txt";
  const std::string archives = folder + "/logs";
  fs::create_directories(archives);
  // Must come before the open below, which would empty the previous log. It stands outside the
  // guard, so a failed move stops the constructor and leaves that log intact.
  if (Files::IsFile(log)) Archive(log, archives);
  // An archive that will not go is no reason to run without a log.
  Guard([&] { DeleteOldArchives(archives); });
  writer.open(log, std::ios::binary);
  if (!writer) Files::ThrowSystemError("create", log);
  writer << kByteOrderMark;
}

void LogFile::Write(LogType type, std::string_view text) {
  // After a full disk the next line may fit again.
  writer.clear();
  writer << '<' << TimeOfDay() << ">[" << LogTypeName(type) << "] " << text << std::endl;
}

std::string FormatLocalTime(Clock::time_point time, const char* format) {
  const std::time_t seconds = Clock::to_time_t(time);
  std::tm local{};
  localtime_r(&seconds, &local);
  std::array<char, 64> text;
  // A result that does not fit in 64 characters with its closing zero gives an empty string, as
  // `strftime` then returns 0.
  return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

}  // namespace Tessark
