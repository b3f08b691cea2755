#include "app/reference_writer.h"

#include <cxxabi.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <ranges>
#include <regex>

#include <fmt/ranges.h>

#include "platform/base/text.h"

namespace Tessark {
namespace {

namespace fs = std::filesystem;

/// The libraries from the bottom up, as a reader meets them.
constexpr std::array kFolders{"platform",     "core", "bridge",   "navigation",
                              "presentation", "ui",   "devtools", "app"};

std::string Demangled(const char* name) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
  return status == 0 ? plain.get() : name;
}

/// The namespaces and classes of the C++ name, such as {"Tessark", "Util", "Loader"}, without
/// template arguments.
std::vector<std::string> NativePath(const Type& type) {
  std::string name = Demangled(type.native_name);
  name.resize(std::min(name.size(), name.find('<')));
  std::vector<std::string> path;
  for (const std::string_view part : Split(name, ':')) {
    if (!part.empty()) path.emplace_back(part);
  }
  return path;
}

bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)); }
bool IsLower(char c) { return std::islower(static_cast<unsigned char>(c)); }

std::string SnakeCase(std::string_view name) {
  std::string snake;
  for (size_t i = 0; i < name.size(); ++i) {
    const bool starts_word =
        i > 0 && IsUpper(name[i]) &&
        (IsLower(name[i - 1]) || (i + 1 < name.size() && IsLower(name[i + 1])));
    if (starts_word) snake += '_';
    snake += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  }
  return snake;
}

/// Up to the first full stop that ends a sentence.
std::string_view FirstSentence(std::string_view text) {
  for (size_t stop = text.find(". "); stop != text.npos; stop = text.find(". ", stop + 1)) {
    const char next = stop + 2 < text.size() ? text[stop + 2] : '\0';
    if (IsUpper(next) || next == '`') return text.substr(0, stop + 1);
  }
  return text;
}

std::string Code(std::string_view text) { return fmt::format("`{}`", text); }

}  // namespace

ReferenceWriter::ReferenceWriter(const fs::path& sources) {
  std::vector<fs::path> headers;
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    if (entry.is_regular_file() && entry.path().extension() == ".h") headers.push_back(entry);
  }
  // The listing order of a folder is the file system's; the reference must not depend on it.
  std::ranges::sort(headers);
  for (const fs::path& header : headers) ReadHeader(sources, header);
}

void ReferenceWriter::ReadHeader(const fs::path& sources, const fs::path& header) {
  static const std::regex kClass(
      R"(^\s*(?:(?:class|struct|enum class|enum)\s+(?:\w+::)*(\w+)(?:\s+final)?\s*(?:[:{].*)?|using (\w+) = .*)$)");
  static const std::regex kComment(R"(^\s*/// ?(.*)$)");
  const fs::path relative = header.lexically_relative(sources);
  const std::string folder = relative.begin()->string();
  std::ifstream file(header);
  std::string line;
  std::string comment;
  bool comment_ended = false;
  for (std::smatch match; std::getline(file, line);) {
    if (std::regex_match(line, match, kComment)) {
      // The contract is the first paragraph.
      if (match[1].length() == 0) comment_ended = true;
      if (!comment_ended) comment += (comment.empty() ? "" : " ") + match[1].str();
      continue;
    }
    if (std::regex_match(line, match, kClass) && !comment.empty()) {
      const std::string name = match[match[1].matched ? 1 : 2].str();
      declarations_.emplace(name, Declaration{folder, relative.string(), comment});
    }
    // A template's parameters, or a word to the formatter, may stand between the comment and its
    // class.
    if (!line.starts_with("template") && !line.starts_with("// clang-format")) {
      comment.clear();
      comment_ended = false;
    }
  }
}

const ReferenceWriter::Declaration* ReferenceWriter::Find(const Type& type) const {
  std::vector<std::string> path = NativePath(type);
  // An alias, such as that of a maths type, is found by the name that scripts know.
  if (path.empty() || !declarations_.contains(path.back())) path.emplace_back(type.ShortName());
  const bool in_engine = path.front() == "Engine";
  const std::string outer = path.size() > 2 ? SnakeCase(path[path.size() - 2]) : "";
  const Declaration* best = nullptr;
  int best_score = -1;
  const auto [first, last] = declarations_.equal_range(path.back());
  for (const auto& [name, declaration] : std::ranges::subrange(first, last)) {
    const std::string stem = fs::path(declaration.header).stem().string();
    const int score = (stem == SnakeCase(name) || stem == outer ? 2 : 0) +
                      ((declaration.folder == "platform") == in_engine ? 1 : 0);
    if (score > best_score) best = &declaration, best_score = score;
  }
  return best;
}

std::string ReferenceWriter::Anchor(const Type& type, std::string_view member) {
  return member.empty() ? type.name : fmt::format("{}.{}", type.name, member);
}

std::string ReferenceWriter::Write() const {
  std::map<std::string, std::vector<const Type*>> by_folder;
  std::array<int, 3> counts{};
  for (const Type* type : Types::All()) {
    if (type->table == Type::Table::kNone) continue;
    // A class whose objects reach the scripts without a table of its own counts as a class.
    const bool has_members_only = type->table == Type::Table::kMembersOnly;
    ++counts.at(has_members_only ? 0 : static_cast<size_t>(type->table));
    const Declaration* declaration = Find(*type);
    by_folder[declaration ? declaration->folder : "platform"].push_back(type);
  }
  std::string out = fmt::format(
      "# Class reference\n\n"
      "Every class table that scripts can reach: {} classes, {} tables of functions and {} "
      "enumerations. `tools/reference` makes this file from the classes' declarations and the "
      "comments above them in their headers; do not edit it by hand.\n\n"
      "A member is read or written as `object.name`, called as `object:Name(...)`, or, when it "
      "is static, as `Class.Name(...)`. `T[]` is an array or a host list of `T`, counted from 0; "
      "`LuaFunction` and `LuaTable` are a script's own function and table. The base's members "
      "are reached too.\n\n"
      "<a id=\"GetClassType\"></a>Every class table also has `GetClassType()`, which gives the "
      "class as the value that `AddComponent`, `GetComponent` and the like take.\n",
      counts[0], counts[1], counts[2]);
  for (const std::string_view folder : kFolders) {
    auto found = by_folder.find(std::string(folder));
    if (found == by_folder.end()) continue;
    std::ranges::sort(found->second, {}, &Type::name);
    out += fmt::format("\n## {}\n", folder);
    for (const Type* type : found->second) WriteClass(out, *type);
  }
  return out;
}

void ReferenceWriter::WriteClass(std::string& out, const Type& type) const {
  const Declaration* declaration = Find(type);
  out += fmt::format("\n### <a id=\"{}\"></a>{}\n\n", Anchor(type), type.name);
  if (declaration) out += fmt::format("{}\n\n", FirstSentence(declaration->contract));
  if (type.table == Type::Table::kEnum) {
    out += "Enumeration; a value is also given by its name or number.\n\n";
    out += "| Value | Number |\n|---|---|\n";
    for (const auto& [name, value] : type.enumMap) {
      out += fmt::format("| {} | {} |\n", Code(name), EnumFromValue(type, value));
    }
    return;
  }
  switch (type.table) {
    case Type::Table::kStatic:
      out += "Table of functions";
      break;
    case Type::Table::kMembersOnly:
      out += "Class without a table, whose objects scripts are given";
      break;
    default:
      out += "Class";
  }
  if (type.base) out += "; base " + Link(*type.base);
  if (declaration) out += "; in " + Code(declaration->header);
  out += ".\n";
  WriteMembers(out, type);
}

void ReferenceWriter::WriteMembers(std::string& out, const Type& type) const {
  std::string rows;
  const auto row = [&](std::string_view name, std::string_view is, const std::string& detail) {
    rows += fmt::format("| <a id=\"{}\"></a>{} | {} | {} |\n", Anchor(type, name), Code(name), is,
                        detail);
  };
  for (const Field& field : type.fields) {
    if (!(field.access & kScripted)) continue;
    row(field.name, field.is_static ? "static field" : "field",
        Name(*field.type) + (field.set ? ", read and written" : ", read only"));
  }
  const auto overloads = [&](const Method& method) {
    std::vector<std::string> forms;
    for (const Overload& overload : method.overloads) {
      std::vector<std::string> parameters;
      for (const ValueType* parameter : overload.parameters) parameters.push_back(Name(*parameter));
      forms.push_back(fmt::format("({}){}", fmt::join(parameters, ", "),
                                  overload.result ? " → " + Name(*overload.result) : ""));
    }
    return fmt::format("{}", fmt::join(forms, "<br>"));
  };
  if (!type.constructors.overloads.empty()) row("New", "constructor", overloads(type.constructors));
  for (const Method& method : type.methods) {
    if (!(method.access & kScripted) || method.overloads.empty()) continue;
    const bool is_static = std::ranges::all_of(method.overloads, &Overload::is_static);
    row(method.name, is_static ? "static method" : "method", overloads(method));
  }
  if (rows.empty()) return;
  out += "\n| Member | Is | Type |\n|---|---|---|\n" + rows;
}

std::string ReferenceWriter::Name(const ValueType& value) const {
  std::string name;
  switch (value.form) {
    case ValueType::kAny:
      return "any";
    case ValueType::kPlain:
      name = value.kind == ValueKind::kInteger ? "integer" : KindName(value.kind);
      break;
    case ValueType::kEnum:
    case ValueType::kObject:
      name = Link(value.type());
      break;
    case ValueType::kSequence:
      name = value.element->optional ? fmt::format("({})[]", Name(*value.element))
                                     : Name(*value.element) + "[]";
      break;
    case ValueType::kDictionary:
      name = fmt::format("dictionary of {} to {}", Name(*value.key), Name(*value.element));
      break;
    case ValueType::kSeveral:
      return value.element ? Name(*value.element) + "..." : "several values";
  }
  return value.optional ? name + " or nil" : name;
}

std::string ReferenceWriter::Link(const Type& type) const {
  if (!type.script_value_name.empty()) return type.script_value_name;
  if (type.table == Type::Table::kNone || Types::Find(type.name) != &type) return type.name;
  return fmt::format("[{}](#{})", type.name, Anchor(type));
}

}  // namespace Tessark
