/*
 * Turns a caught exception into report text. An `Error` adds its kind and the place that threw it,
 * while another exception is called "Exception" and has an empty trace.
 */
#include "platform/base/error.h"

#include <string_view>

namespace Engine {

Error::Error(const std::string& message, const char* function, const char* file, int line)
    : std::runtime_error(message), function_(function), file_(file), line_(line) {}

std::string Error::Place() const {
  const std::string_view path = file_;
  // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path stays.
  return fmt::format("  at {} ({}:{})", function_, path.substr(path.rfind('/') + 1), line_);
}

std::string Describe(const std::exception& failure) {
  const auto* error = dynamic_cast<const Error*>(&failure);
  return fmt::format("{}: {}", error ? error->Kind() : "Exception", failure.what());
}

std::string StackTrace(const std::exception& failure) {
  const auto* error = dynamic_cast<const Error*>(&failure);
  return error ? error->Place() : std::string();
}

std::string FullText(const std::exception& failure) {
  return Describe(failure) + "\n" + StackTrace(failure);
}

}  // namespace Engine
