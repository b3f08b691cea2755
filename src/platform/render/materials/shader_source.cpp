/*
 * Parses a shader file line by line into a `ShaderSource`. Lines that start with '@' are
 * directives; the others are code, added to the section that the last directive opened. What comes
 * before the first @pass is gathered in `shared_`, and each pass starts as a copy of it and adds
 * its own state and code. `Parse` feeds the lines in order, calls `Finish` once, and puts the file
 * and line in front of any error.
 */
#include "platform/render/materials/shader_source.h"

#include <charconv>

#include "platform/base/text.h"

namespace Engine {
namespace {

// `Shader::Program` gives each keyword one bit of a 32-bit number.
constexpr size_t kMaxKeywords = 32;
constexpr std::string_view kSpace = " \t\r";

// For text of nothing but spaces, the first search finds nothing and the whole text is removed;
// the second then gives npos, and npos + 1 wraps to 0. The '\r' in `kSpace` takes care of Windows
// line ends.
std::string_view Trim(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

/// Takes the first word off `text`.
std::string_view TakeWord(std::string_view& text) {
  const std::string_view word = text.substr(0, text.find_first_of(kSpace));
  text = Trim(text.substr(word.size()));
  return word;
}

// The whole word must be a number: "1.5" is read, while "1.5x" and an empty word throw.
float ReadNumber(std::string_view word) {
  float number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc() || end != word.data() + word.size()) {
    throw Error("\"{}\" is not a number", word);
  }
  return number;
}

class Parser {
 public:
  void ReadLine(std::string_view line, int number) {
    std::string_view rest = Trim(line);
    if (rest.starts_with('@')) {
      const std::string_view directive = TakeWord(rest);
      ReadDirective(directive.substr(1), rest);
      // The compiler's messages then give the lines of the file.
      restate_line_ = true;
    } else if (section_) {
      std::string& code = pass().*section_;
      if (std::exchange(restate_line_, false)) code += fmt::format("#line {}\n", number);
      code.append(line) += '\n';
    } else if (!rest.empty() && !rest.starts_with("//")) {
      throw Error("code must follow @common, @vertex or @fragment");
    }
  }

  ShaderSource Finish() {
    if (source_.name.empty()) throw Error("@shader must give a name");
    // A file without @pass still draws in one pass, made of everything that it declares.
    if (source_.passes.empty()) source_.passes.push_back(shared_);
    return std::move(source_);
  }

 private:
  // Until the first @pass, state and code go to `shared_`; later changes reach only the newest
  // pass.
  ShaderSource::Pass& pass() { return source_.passes.empty() ? shared_ : source_.passes.back(); }

  void ReadDirective(std::string_view directive, std::string_view rest) {
    if (directive == "shader") {
      source_.name = rest;
    } else if (directive == "queue") {
      source_.queue = ToInt(ReadNumber(rest));
    } else if (directive == "keyword") {
      if (source_.keywords.size() == kMaxKeywords) throw Error("there are too many keywords");
      source_.keywords.emplace_back(rest);
    } else if (directive == "property") {
      ReadProperty(rest);
    } else if (directive == "state") {
      // `TakeWord` also shortens `rest`, so the name must be taken before `rest` is passed on as
      // the value.
      const std::string_view name = TakeWord(rest);
      if (!pass().state.Read(name, rest)) throw Error("no render state is named {}", name);
    } else if (directive == "pass") {
      source_.passes.emplace_back(shared_).name = rest;
      // A new pass has to open a section before its code. Its code then follows what it copied
      // from `shared_`, not replacing it.
      section_ = nullptr;
    } else if (directive == "common") {
      section_ = &ShaderSource::Pass::common;
    } else if (directive == "vertex") {
      section_ = &ShaderSource::Pass::vertex;
    } else if (directive == "fragment") {
      section_ = &ShaderSource::Pass::fragment;
    } else {
      throw Error("there is no directive @{}", directive);
    }
  }

  void ReadProperty(std::string_view rest) {
    const PropertyId id = TakeWord(rest);
    if (rest == "white" || rest == "black") {
      // Both words store a null texture, so the property counts as set while `GetTexture` gives
      // nil; only the list of black textures tells them apart.
      source_.defaults.SetTexture(id, nullptr);
      if (rest == "black") source_.black_textures.push_back(id);
      return;
    }
    Vector4 value;
    for (int i = 0; i < 4 && !rest.empty(); ++i) value[i] = ReadNumber(TakeWord(rest));
    source_.defaults.SetVector(id, value);
  }

  ShaderSource source_;
  /// What stands before the first pass; every pass starts as a copy.
  ShaderSource::Pass shared_;
  std::string ShaderSource::Pass::*section_ = nullptr;
  bool restate_line_ = false;
};

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text, const std::string& file) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  Parser parser;
  // Counted up before each line is read, so errors use numbers from 1. An error from `Finish`
  // carries the number of the last line.
  int number = 0;
  try {
    for (const std::string_view line : Split(text, '\n')) parser.ReadLine(line, ++number);
    return parser.Finish();
  } catch (const Error& failure) {
    throw Error("{}:{}: {}", file, number, failure.what());
  }
}

}  // namespace Engine
