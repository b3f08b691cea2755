#pragma once

#include <chrono>
#include <fstream>
#include <string>
#include <string_view>

#include "core/engine.h"

namespace Tessark {

/// The current log of a folder. Opening it archives the previous one and deletes old archives.
class LogFile {
 public:
  explicit LogFile(const std::string& folder);

  /// Writes one line and flushes it.
  void Write(LogType type, std::string_view text);

 private:
  std::ofstream writer;
};

/// A local time in a format of `strftime`.
std::string FormatLocalTime(std::chrono::system_clock::time_point time, const char* format);

}  // namespace Tessark
