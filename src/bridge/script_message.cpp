/*
 * Builds the JSON texts that the bridge delivers to the scripts. Both writers share `Begin`, which
 * opens the message, then append the value of "param" and close what is open. They differ in how a
 * text gets in unquoted: as a parameter it must be an object, as the whole "param" it may be any
 * JSON value.
 */
#include "bridge/script_message.h"

#include <charconv>

#include "platform/base/json.h"

namespace Tessark {
namespace {

// Leaves the outer object open just before the value of "param"; the caller must add that value
// and the closing brace.
std::string Begin(std::string_view func_name) {
  constexpr size_t kUsualSize = 256;
  std::string json;
  json.reserve(kUsualSize);
  json += R"({"func_name":)";
  Json::AppendString(json, func_name);
  json += R"(,"param":)";
  return json;
}

void AppendNumber(std::string& json, auto number) {
  char digits[32];
  // The longest 64-bit integer takes 20 characters and the longest shortest-form double 24, so 32
  // always suffice and the error code needs no check.
  json.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
}

/// Every number from a script is a double, and a whole one must not turn into "1e+05".
void AppendDouble(std::string& json, double number) {
  // Up to 2^53 a double holds every whole number exactly: 100000.0 is written as 100000, while 0.5
  // and larger values keep the double's own form.
  constexpr double kLargestExact = 0x1p53;
  const bool is_whole = std::abs(number) <= kLargestExact && number == std::trunc(number);
  is_whole ? AppendNumber(json, ToInt<int64_t>(number)) : AppendNumber(json, number);
}

void AppendText(std::string& json, std::string_view text, bool may_be_bare) {
  if (may_be_bare && Json::IsValue(text)) {
    json += text;
  } else {
    Json::AppendString(json, text);
  }
}

void AppendParameter(std::string& json, const std::string& name, const Value& value) {
  Json::AppendString(json, name);
  json += ':';
  if (value.kind() == ValueKind::kInteger) {
    // Kept apart from doubles, so that integers beyond 2^53 lose no digits.
    AppendNumber(json, value.Get<int64_t>());
  } else if (value.kind() == ValueKind::kNumber && std::isfinite(value.number())) {
    AppendDouble(json, value.number());
  } else if (value.kind() == ValueKind::kBool) {
    json += value.Get<bool>() ? "true" : "false";
  } else if (value.kind() == ValueKind::kText) {
    const std::string& text = value.text();
    // Only an object may be nested: {"a":1} goes in bare, but the text 12 stays the string "12"
    // and does not turn into a number.
    AppendText(json, text, text.starts_with('{') && text.ends_with('}'));
  } else {
    throw Error("the parameter {} is not a finite number, a boolean or a text", name);
  }
}

}  // namespace

std::string WriteScriptMessage(std::string_view func_name, const MessageParameters& parameters) {
  std::string json = Begin(func_name);
  json += '{';
  for (bool first = true; const auto& [name, value] : parameters) {
    if (!std::exchange(first, false)) json += ',';
    AppendParameter(json, name, value);
  }
  // Closes "param" and then the message; without parameters the result holds "param":{}.
  json += "}}";
  return json;
}

std::string WriteScriptMessage(std::string_view func_name, std::string_view param) {
  std::string json = Begin(func_name);
  AppendText(json, param, true);
  json += '}';
  return json;
}

}  // namespace Tessark
