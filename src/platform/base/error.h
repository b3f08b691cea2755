#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine {

/// A format text that remembers where it was written.
template <class... Args>
struct PlacedFormat {
  template <class Text>
  consteval PlacedFormat(const Text& text, const char* function = __builtin_FUNCTION(),
                         const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : text(text), function(function), file(file), line(line) {}

  fmt::format_string<Args...> text;
  const char* function;
  const char* file;
  int line;
};

/// A failure of the host: `throw Error("no clip named {}", name)`.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(PlacedFormat<std::type_identity_t<Args>...> format, Args&&... args)
      : Error(fmt::vformat(format.text, fmt::make_format_args(args...)), format.function,
              format.file, format.line) {}

  /// What sort of failure this is, as reports name it.
  virtual const char* Kind() const { return "Error"; }

  /// The place that threw, as one line of a stack trace.
  std::string Place() const;

 private:
  Error(const std::string& message, const char* function, const char* file, int line);

  const char* function_;
  const char* file_;
  int line_;
};

/// A number that an integer cannot hold, which a caller may place at the argument it came from.
class NotAnInteger : public Error {
 public:
  using Error::Error;
};

/// The kind of the failure, ": " and its message.
std::string Describe(const std::exception& failure);

/// What is known of where the failure was thrown; may be empty.
std::string StackTrace(const std::exception& failure);

/// The description, a line break and the stack trace.
std::string FullText(const std::exception& failure);

}  // namespace Engine
