#include "app/source_notes.h"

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

std::string Demangled(const char* name) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
  return status == 0 ? plain.get() : name;
}

std::vector<std::string> ReadLines(const fs::path& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(std::move(line));
  return lines;
}

size_t Indent(std::string_view line) { return std::min(line.find_first_not_of(' '), line.size()); }

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\n");
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

std::string Join(std::string_view outer, std::string_view inner) {
  if (outer.empty()) return std::string(inner);
  return inner.empty() ? std::string(outer) : fmt::format("{}::{}", outer, inner);
}

/// The text of a `///` line, or nothing when the line is not one.
std::optional<std::string_view> CommentText(std::string_view line) {
  const std::string_view trimmed = Trimmed(line);
  if (!trimmed.starts_with("///")) return std::nullopt;
  return Trimmed(trimmed.substr(3));
}

/// The first paragraph of the `///` block that ends on the line before `end`.
std::string CommentAbove(const std::vector<std::string>& lines, size_t end) {
  size_t first = end;
  while (first > 0 && CommentText(lines[first - 1])) --first;
  std::string comment;
  for (size_t i = first; i < end; ++i) {
    const std::string_view text = *CommentText(lines[i]);
    if (text.empty()) break;
    comment += (comment.empty() ? "" : " ") + std::string(text);
  }
  return comment;
}

/// Where the bracket that opens at `open` closes in `text`, skipping text and character
/// literals; `text.npos` when it does not. Only brackets of the same kind count, since an arrow
/// or a comparison may stand between.
size_t Closing(std::string_view text, size_t open) {
  if (open >= text.size()) return text.npos;
  const char opening = text[open];
  const char closing = opening == '(' ? ')' : opening == '[' ? ']' : opening == '{' ? '}' : '>';
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"' || c == '\'') {
      for (++i; i < text.size() && text[i] != c; ++i) i += text[i] == '\\';
    } else if (c == opening) {
      ++depth;
    } else if (c == closing && --depth == 0) {
      return i;
    }
  }
  return text.npos;
}

/// The parts of a list between brackets, split at its outermost commas.
std::vector<std::string_view> ListItems(std::string_view list) {
  std::vector<std::string_view> items;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const char c = list[i];
    if (c == '(' || c == '[' || c == '{' || c == '<') ++depth;
    if (c == ')' || c == ']' || c == '}' || c == '>') --depth;
    if (c == ',' && depth == 0)
      items.push_back(Trimmed(list.substr(start, i - start))), start = i + 1;
  }
  if (!Trimmed(list.substr(start)).empty()) items.push_back(Trimmed(list.substr(start)));
  return items;
}

/// The names of the parameters of the list that opens at `open`; empty for a parameter without
/// one, such as `int`. A name in a comment, as in `bool /*paused*/`, counts.
std::vector<std::string> ParameterNames(std::string_view text, size_t open) {
  static const std::regex kNamed(R"re(^.*[\s&*>](\w+)$)re");
  static const std::regex kTypeWord(R"re(int|long|short|char|float|double|bool)re");
  const size_t close = Closing(text, open);
  if (close == text.npos) return {};
  std::vector<std::string> names;
  for (std::string_view parameter : ListItems(text.substr(open + 1, close - open - 1))) {
    std::string declared(Trimmed(parameter.substr(0, parameter.find('='))));
    declared = ReplaceAll(ReplaceAll(declared, "/*", " "), "*/", "");
    // A pack's name stands for several parameters.
    if (declared.find("...") != std::string::npos) declared.clear();
    std::smatch match;
    const bool named =
        std::regex_match(declared, match, kNamed) && !std::regex_match(match[1].str(), kTypeWord);
    names.push_back(named ? match[1].str() : "");
  }
  return names;
}

/// The namespaces around a line, as the lines so far open and close them.
class Namespaces {
 public:
  /// Whether the line opens one.
  bool Follow(std::string_view line) {
    if (line.starts_with("namespace ") && line.ends_with("{")) {
      names_.emplace_back(Trimmed(line.substr(10, line.size() - 11)));
      declares_only_ = true;
      return true;
    }
    // A block of forward declarations may close without a comment.
    const bool closes = line.starts_with("}  // namespace") || (line == "}" && declares_only_);
    if (closes && !names_.empty()) names_.pop_back();
    const std::string_view trimmed = Trimmed(line);
    if (!trimmed.empty() && !std::regex_match(line.begin(), line.end(), kForward)) {
      declares_only_ = false;
    }
    return false;
  }

  /// Such as "Engine::UI"; an anonymous one adds nothing.
  std::string Scope() const {
    std::string scope;
    for (const std::string& name : names_) scope = Join(scope, name);
    return scope;
  }

 private:
  inline static const std::regex kForward{R"re(^\s*(class|struct) \w+;$)re"};
  std::vector<std::string> names_;
  bool declares_only_ = false;
};

std::string JoinedFrom(const std::vector<std::string>& lines, size_t first) {
  std::string text;
  for (size_t i = first; i < lines.size() && i < first + 12; ++i) text += " " + lines[i];
  return text;
}

}  // namespace

/// A member's declaration in its class's header.
struct SourceNotes::Declaration {
  std::string sentence;
  /// Empty for a field.
  std::optional<std::vector<std::string>> parameters;
};

SourceNotes::SourceNotes(const fs::path& sources) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    const fs::path& extension = entry.path().extension();
    if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
      files.push_back(entry);
    }
  }
  // The listing order of a folder is the file system's; the notes must not depend on it.
  std::ranges::sort(files);
  for (const fs::path& file : files) {
    if (file.extension() == ".h") ReadHeader(sources, file);
  }
  for (const fs::path& file : files) {
    const std::string relative = file.lexically_relative(sources).string();
    if (file.extension() == ".cpp") sources_[relative] = ReadLines(file);
    ReadBindings(relative, file.extension() == ".cpp" ? sources_[relative] : ReadLines(file));
  }
  for (const Body& body : bodies_) {
    reading_ = body.file;
    ReadStatements(body.owner, body.statements);
  }
}

void SourceNotes::ReadHeader(const fs::path& sources, const fs::path& header) {
  static const std::regex kClass(
      R"(^(\s*)(?:(?:class|struct|enum class|enum)\s+((?:\w+::)*)(\w+)(?:\s+final)?\s*(?:[:{].*)?|using (\w+) = .*)$)");
  const fs::path relative = header.lexically_relative(sources);
  std::vector<std::string>& lines = headers_[relative.string()];
  lines = ReadLines(header);
  Namespaces namespaces;
  /// The classes around a line, with the line after their bodies.
  std::vector<std::pair<std::string, size_t>> classes;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    while (!classes.empty() && classes.back().second <= i) classes.pop_back();
    std::smatch match;
    if (namespaces.Follow(line) || !std::regex_match(line, match, kClass)) continue;
    const std::string scope = classes.empty() ? namespaces.Scope() : classes.back().first;
    const bool is_alias = match[4].matched;
    std::string qualifiers = match[2].str();
    if (!qualifiers.empty()) qualifiers.resize(qualifiers.size() - 2);
    const std::string name =
        Join(Join(scope, qualifiers), is_alias ? match[4].str() : match[3].str());
    // A template's parameters, or a word to the formatter, may stand between a class and its
    // comment.
    size_t above = i;
    while (above > 0 && (Trimmed(lines[above - 1]).starts_with("template") ||
                         lines[above - 1].starts_with("// clang-format"))) {
      --above;
    }
    ClassNote note{relative.begin()->string(), relative.string(), CommentAbove(lines, above)};
    // The bases, from the declaration's line and those that it wraps onto.
    std::string declared = line;
    for (size_t next = i + 1; declared.find('{') == declared.npos && next < lines.size(); ++next) {
      declared += lines[next];
    }
    static const std::regex kBase(R"re((?:public|protected|private) ((?:\w+::)*\w+))re");
    const size_t colon = declared.find(" : ");
    for (auto base = std::sregex_iterator(
             declared.begin() + (colon == declared.npos ? declared.size() : colon), declared.end(),
             kBase);
         base != std::sregex_iterator(); ++base) {
      note.bases.push_back((*base)[1].str());
    }
    if (!is_alias && declared.ends_with("{")) {
      const std::string end = match[1].str() + "};";
      size_t last = i + 1;
      while (last < lines.size() && lines[last] != end) ++last;
      note.first_line = i + 1;
      note.end_line = last;
      classes.emplace_back(name, last);
    }
    classes_.emplace(name, std::move(note));
  }
}

std::string SourceNotes::ClassAround(const std::string& header, size_t line) const {
  std::string around;
  size_t first = 0;
  for (const auto& [name, note] : classes_) {
    const bool holds = note.header == header && note.first_line <= line && line < note.end_line;
    if (holds && note.first_line >= first) around = name, first = note.first_line;
  }
  return around;
}

bool SourceNotes::Inherits(const std::string& derived, const std::string& base) const {
  if (derived == base) return true;
  const auto found = classes_.find(derived);
  if (found == classes_.end()) return false;
  const std::string scope = derived.substr(0, derived.rfind("::"));
  return std::ranges::any_of(found->second.bases, [&](const std::string& each) {
    const std::string resolved = Resolve(scope, each);
    return !resolved.empty() && resolved != derived && Inherits(resolved, base);
  });
}

std::string SourceNotes::Resolve(std::string_view scope, std::string_view name) const {
  for (std::string outer(scope);;
       outer.resize(outer.rfind("::") == outer.npos ? 0 : outer.rfind("::"))) {
    std::string candidate = Join(outer, name);
    if (classes_.contains(candidate)) return candidate;
    if (!outer.empty()) continue;
    // The system's own namespace sees the engine layer's names.
    candidate = Join("Engine", name);
    return classes_.contains(candidate) ? candidate : std::string();
  }
}

void SourceNotes::ReadBindings(const std::string& file, const std::vector<std::string>& lines) {
  static const std::regex kDeclare(
      R"re(^\s*(?:template <class \w+> )?(?:static )?void ((?:\w+::)*)(Declare\w*)\(Class<([\w:]+)>&? c\) \{.*$)re");
  // A class that a folder above extends with members of its own.
  static const std::regex kExtend(R"re(^(\s*)Class<([\w:]+)> c = Class<\2>::Extend\(\);$)re");
  Namespaces namespaces;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::smatch match;
    if (namespaces.Follow(line)) continue;
    const std::string scope = namespaces.Scope();
    // A member that a folder above adds in one statement.
    static const std::regex kExtendOnce(R"re(^\s*Class<([\w:]+)>::Extend\(\)\.(\w+.*);$)re");
    if (std::regex_match(line, match, kExtendOnce)) {
      bodies_.push_back({Resolve(scope, match[1].str()), "c." + match[2].str() + ";", file});
      continue;
    }
    if (std::regex_match(line, match, kExtend)) {
      std::string body;
      for (size_t j = i + 1; j < lines.size() && Indent(lines[j]) >= match[1].str().size(); ++j) {
        body += lines[j] + "\n";
      }
      bodies_.push_back({Resolve(scope, match[2].str()), body, file});
      continue;
    }
    static const std::regex kNamedHelper(
        R"re(^void (\w+)\(Class<[\w:]+>&? c((?:, std::string_view \w+)+)\) \{$)re");
    if (std::regex_match(line, match, kNamedHelper)) {
      NamedHelper& helper = named_helpers_[match[1].str()];
      const std::string parameters = match[2].str().substr(2);
      for (const std::string_view parameter : ListItems(parameters)) {
        helper.names.emplace_back(parameter.substr(parameter.rfind(' ') + 1));
      }
      for (size_t j = i + 1; j < lines.size() && lines[j] != "}"; ++j)
        helper.body += lines[j] + "\n";
      continue;
    }
    if (!std::regex_match(line, match, kDeclare)) continue;
    std::string qualifiers = match[1].str();
    if (!qualifiers.empty()) qualifiers.resize(qualifiers.size() - 2);
    // A template's parameter, such as `T`, names no class: its body binds its caller's members.
    const std::string declarer =
        qualifiers.empty() ? ClassAround(file, i) : Resolve(scope, qualifiers);
    // The class in `Class<...>` owns the members, even where another class's function binds them.
    const std::string in_declarer = declarer.empty() ? "" : Resolve(declarer, match[3].str());
    const std::string owner = in_declarer.empty() ? Resolve(scope, match[3].str()) : in_declarer;
    std::string body;
    for (size_t j = i; j < lines.size(); ++j) {
      body += lines[j] + "\n";
      if (lines[j].starts_with(line.substr(0, Indent(line)) + "}")) break;
    }
    // A name bound through a constant, such as `kName`, is read as the text of the constant.
    static const std::regex kConstant(R"re(constexpr std::string_view (\w+) = ("[^"]+");)re");
    for (std::smatch constant; std::regex_search(body, constant, kConstant);) {
      body = ReplaceAll(constant.prefix().str() + constant.suffix().str(), constant[1].str(),
                        constant[2].str());
    }
    const size_t open = body.find('{', body.find(" c)"));
    const size_t close = Closing(body, open);
    body = body.substr(open + 1, close - open - 1);
    // A template's body binds the members of whichever class calls it.
    if (owner.empty()) {
      helpers_.emplace(match[2].str(), Helper{declarer, body});
    } else {
      bodies_.push_back({owner, body, file});
    }
  }
}

void SourceNotes::ReadStatements(const std::string& owner, std::string_view statements) {
  // One statement to a semicolon outside brackets.
  int depth = 0;
  size_t start = 0;
  for (size_t k = 0; k < statements.size(); ++k) {
    const char c = statements[k];
    // A comment may hold quotes and apostrophes.
    if (statements.substr(k).starts_with("//")) {
      k = std::min(statements.find('\n', k), statements.size());
    }
    if (c == '"' || c == '\'') {
      for (++k; k < statements.size() && statements[k] != c; ++k) k += statements[k] == '\\';
    }
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') --depth;
    if (c == ';' && depth == 0) {
      ReadBinding(owner, statements.substr(start, k - start));
      start = k + 1;
    }
  }
}

void SourceNotes::ReadBinding(const std::string& owner, std::string_view statement) {
  // The comment above a binding, and the binding on one line.
  std::string sentence;
  std::string code;
  for (std::string_view line : Split(statement, '\n')) {
    if (const auto text = CommentText(line)) {
      if (!text->empty() && code.empty()) {
        sentence += (sentence.empty() ? "" : " ") + std::string(*text);
      }
    } else if (!Trimmed(line).starts_with("//")) {
      code += (code.empty() ? "" : " ") + std::string(Trimmed(line));
    }
  }
  code = ReplaceAll(code, "c.template ", "c.");
  // A call of a template that binds members for its caller.
  static const std::regex kHelperCall(R"re(^(?:\w+::)*(\w+)(?:<[^()]*>)?\(c\)$)re");
  std::smatch call;
  if (std::regex_match(code, call, kHelperCall)) {
    const auto [first, last] = helpers_.equal_range(call[1].str());
    for (const auto& [name, helper] : std::ranges::subrange(first, last)) {
      if (Inherits(owner, helper.owner)) return ReadStatements(owner, helper.body);
    }
  }
  // A loop that binds one function under several names.
  static const std::regex kLoop(
      R"re(^for \(const char\* (\w+) : \{([^}]*)\}\) (c\.\w+\()\1(.*)$)re");
  if (code.size() > 400) return ReadCode(owner, sentence, code);
  static const std::regex kName(R"re("([^"]+)")re");
  std::smatch loop;
  if (!std::regex_match(code, loop, kLoop)) return ReadCode(owner, sentence, code);
  const std::string names = loop[2].str();
  for (auto name = std::sregex_iterator(names.begin(), names.end(), kName);
       name != std::sregex_iterator(); ++name) {
    ReadCode(owner, sentence,
             fmt::format("{}\"{}\"{}", loop[3].str(), (*name)[1].str(), loop[4].str()));
  }
}

void SourceNotes::ReadCode(const std::string& owner, std::string sentence,
                           const std::string& whole) {
  // The names and parameters come first; a long body would only deepen the matcher's recursion.
  const std::string code = whole.substr(0, 400);
  static const std::regex kByPointer(
      R"re(^c\.(Field|Property|Method|Static)<(.+?)>\(\s*"([^"]+)".*)re");
  static const std::regex kByFunction(R"re(^c\.(Method|Static|Property)\(\s*"([^"]+)",\s*(.*))re");
  static const std::regex kConstructor(R"re(^c\.Constructor(?:<([^(]*)>)?\((.*)$)re");
  static const std::regex kPointer(R"re(&((?:\w+::)*)(\w+))re");
  // A helper of the declaration that binds under the name that it is given.
  static const std::regex kByHelper(R"re(^(\w+)(?:<(.*)>)?\(\s*c((?:,\s*"[^"]+")*)\)$)re");
  static const std::regex kLiteral(R"re("([^"]+)")re");
  std::smatch match;
  std::string member;
  std::optional<std::vector<std::string>> names;
  if (std::regex_match(code, match, kByPointer)) {
    member = match[3].str();
    const std::string target = match[2].str();
    std::smatch pointer;
    if (!std::regex_search(target, pointer, kPointer)) return;
    const std::vector<Declaration> found = FindTarget(owner, pointer[1].str(), pointer[2].str());
    // `Pick<...>` says which overload, by its parameters.
    std::optional<size_t> count;
    if (target.starts_with("Pick<"))
      count = ListItems(target.substr(5, Closing(target, 4) - 5)).size();
    for (const Declaration& declaration : found) {
      if (count && (!declaration.parameters || declaration.parameters->size() != *count)) continue;
      if (sentence.empty()) sentence = declaration.sentence;
      if (!names) names = declaration.parameters;
    }
  } else if (std::regex_match(code, match, kByFunction)) {
    member = match[2].str();
    const std::string function = match[3].str();
    if (!function.starts_with("[")) return;
    if (match[1].str() == "Property") {
      names = std::vector<std::string>{};
    } else {
      names = ParameterNames(function, function.find('(', Closing(function, 0)));
      // A method's function takes the object first.
      if (match[1].str() == "Method" && !names->empty()) names->erase(names->begin());
    }
    // A function that stands for a member of the same name speaks through that member.
    for (const Declaration& declaration : FindDeclarations(owner, member)) {
      if (sentence.empty()) sentence = declaration.sentence;
    }
  } else if (std::regex_match(code, match, kConstructor)) {
    member = "New";
    const std::string function = match[2].str();
    if (function.starts_with("[")) {
      names = ParameterNames(function, function.find('(', Closing(function, 0)));
    } else {
      const size_t count = match[1].matched ? ListItems(match[1].str()).size() : 0;
      const std::string short_name =
          owner.substr(owner.rfind(':') == owner.npos ? 0 : owner.rfind(':') + 1);
      const std::vector<Declaration> found = FindDeclarations(owner, short_name);
      for (const Declaration& declaration : found) {
        if (!declaration.parameters || declaration.parameters->size() != count) continue;
        if (sentence.empty()) sentence = declaration.sentence;
        names = declaration.parameters;
      }
      // Fewer arguments than a constructor has leave the rest to their defaults.
      for (const Declaration& declaration : found) {
        if (names || !declaration.parameters || declaration.parameters->size() < count) continue;
        names.emplace(declaration.parameters->begin(), declaration.parameters->begin() + count);
      }
      // A record made from its members, in their order.
      if (!names && count > 0) names = DataMembers(owner, count);
      if (!names) names = std::vector<std::string>(count);
    }
  } else if (std::regex_match(code, match, kByHelper) &&
             (match[3].length() > 0 || match[1].str().find("Constructor") != std::string::npos)) {
    // Each name that the helper is given binds one member.
    const std::string literals = match[3].str();
    auto name = std::sregex_iterator(literals.begin(), literals.end(), kLiteral);
    const bool is_named = name != std::sregex_iterator();
    member = is_named ? (*name)[1].str() : "New";
    for (name = is_named ? std::next(name) : name; name != std::sregex_iterator(); ++name) {
      MemberNote& also = members_[owner][(*name)[1].str()];
      if (also.sentence.empty()) also.sentence = sentence;
      also.parameters.emplace_back();
    }
    std::smatch pointer;
    const std::string arguments = match[2].str();
    std::vector<Declaration> targets;
    if (std::regex_search(arguments, pointer, kPointer)) {
      targets = FindTarget(owner, pointer[1].str(), pointer[2].str());
      for (const Declaration& declaration : targets) {
        if (sentence.empty()) sentence = declaration.sentence;
      }
    }
    if (const auto helper = named_helpers_.find(match[1].str()); helper != named_helpers_.end()) {
      std::vector<std::string> members;
      for (auto each = std::sregex_iterator(literals.begin(), literals.end(), kLiteral);
           each != std::sregex_iterator(); ++each) {
        members.push_back((*each)[1].str());
      }
      for (auto& [bound, overloads] :
           NamedHelperParameters(helper->second, members, arguments, targets)) {
        MemberNote& note = members_[owner][bound];
        if (note.sentence.empty()) note.sentence = sentence;
        // The placeholders above stand for overloads whose names are now known.
        if (bound != member) note.parameters.pop_back();
        std::ranges::move(overloads, std::back_inserter(note.parameters));
      }
      return;
    }
  } else {
    return;
  }
  MemberNote& note = members_[owner][member];
  if (note.sentence.empty()) note.sentence = sentence;
  note.is_data = code.starts_with("c.Field<");
  note.parameters.push_back(names.value_or(std::vector<std::string>{}));
}

std::map<std::string, std::vector<std::vector<std::string>>> SourceNotes::NamedHelperParameters(
    const NamedHelper& helper, const std::vector<std::string>& members,
    const std::string& arguments, const std::vector<Declaration>& targets) const {
  // A pack of the lambda's parameters stands for the types that the call gives after the function
  // it binds, and takes that function's first names.
  std::vector<std::string_view> given = ListItems(arguments);
  std::erase_if(given, [](std::string_view item) { return item.starts_with("&"); });
  const std::vector<std::string> from_target = targets.empty() || !targets.front().parameters
                                                   ? std::vector<std::string>()
                                                   : *targets.front().parameters;
  static const std::regex kBinding(R"re(c\.(Method|Static)\((\w+),\s*\[[^\]]*\]\()re");
  std::map<std::string, std::vector<std::vector<std::string>>> found;
  const std::string& body = helper.body;
  for (auto binding = std::sregex_iterator(body.begin(), body.end(), kBinding);
       binding != std::sregex_iterator(); ++binding) {
    const auto named = std::ranges::find(helper.names, (*binding)[2].str());
    const auto place = static_cast<size_t>(named - helper.names.begin());
    if (place >= members.size()) continue;
    const size_t open = binding->position(0) + binding->length(0) - 1;
    std::vector<std::string> names;
    const std::string list = body.substr(open + 1, Closing(body, open) - open - 1);
    const std::vector<std::string_view> parameters = ListItems(list);
    const std::vector<std::string> parameter_names = ParameterNames(body, open);
    // A method's first parameter is its object.
    for (size_t p = (*binding)[1] == "Method" ? 1 : 0; p < parameters.size(); ++p) {
      if (parameters[p].find("...") == std::string_view::npos) {
        names.push_back(parameter_names[p]);
        continue;
      }
      for (size_t t = 0; t < given.size(); ++t) {
        names.push_back(t < from_target.size() ? from_target[t] : "");
      }
    }
    found[members[place]].push_back(std::move(names));
  }
  return found;
}

std::optional<std::vector<std::string>> SourceNotes::DataMembers(const std::string& owner,
                                                                 size_t count) const {
  static const std::regex kMember(
      R"re(^\s*(?:const )?[\w:<>, ]+[\s&*>](\w+)(?: = [^;]*|\{[^;]*\})?;$)re");
  const auto cls = classes_.find(owner);
  if (cls == classes_.end() || cls->second.end_line == 0) return std::nullopt;
  const std::vector<std::string>& lines = headers_.find(cls->second.header)->second;
  const size_t indent = Indent(lines[cls->second.first_line - 1]) + 2;
  std::vector<std::string> names;
  for (size_t i = cls->second.first_line; i < cls->second.end_line && names.size() < count; ++i) {
    const std::string_view trimmed = Trimmed(lines[i]);
    if (trimmed == "private:" || trimmed == "protected:") break;
    std::smatch member;
    if (Indent(lines[i]) == indent && std::regex_match(lines[i], member, kMember) &&
        !lines[i].starts_with(std::string(indent, ' ') + "static ")) {
      names.push_back(member[1].str());
    }
  }
  if (names.size() != count) return std::nullopt;
  return names;
}

std::vector<SourceNotes::Declaration> SourceNotes::FindDeclarations(const std::string& owner,
                                                                    std::string_view member) const {
  const auto cls = classes_.find(owner);
  if (cls == classes_.end() || cls->second.end_line == 0) return {};
  const std::vector<std::string>& lines = headers_.find(cls->second.header)->second;
  const size_t indent = Indent(lines[cls->second.first_line - 1]) + 2;
  std::vector<Declaration> found = FindIn(lines, {cls->second.first_line, cls->second.end_line},
                                          indent, member, DeclarationOf(member));
  // An inherited member, as the binding of a derived class names it.
  const std::string scope = owner.substr(0, owner.rfind("::"));
  for (size_t i = 0; found.empty() && i < cls->second.bases.size(); ++i) {
    const std::string base = Resolve(scope, cls->second.bases[i]);
    if (!base.empty() && base != owner) found = FindDeclarations(base, member);
  }
  return found;
}

std::vector<SourceNotes::Declaration> SourceNotes::FindTarget(const std::string& owner,
                                                              std::string qualifiers,
                                                              const std::string& name) const {
  if (!qualifiers.empty()) qualifiers.resize(qualifiers.size() - 2);
  // A member of a base, or of an alias such as `T`, which stands for the owner.
  std::string cls = Resolve(owner.substr(0, owner.rfind("::")), qualifiers);
  if (qualifiers.empty() || cls.empty() || owner.ends_with("::" + qualifiers)) cls = owner;
  std::vector<Declaration> found = FindDeclarations(cls, name);
  // A function of a namespace, rather than a member.
  const bool names_a_class = !qualifiers.empty() && classes_.contains(Resolve(owner, qualifiers));
  if (found.empty() && !names_a_class) found = FindFunctions(name);
  return found;
}

std::vector<SourceNotes::Declaration> SourceNotes::FindFunctions(std::string_view name) const {
  std::vector<Declaration> found;
  const std::regex declared = DeclarationOf(name);
  for (const auto& [header, lines] : headers_) {
    std::ranges::move(FindIn(lines, {0, lines.size()}, 0, name, declared),
                      std::back_inserter(found));
  }
  // A function of the binding's own file.
  if (const auto own = sources_.find(reading_); found.empty() && own != sources_.end()) {
    found = FindIn(own->second, {0, own->second.size()}, 0, name, declared);
  }
  return found;
}

std::regex SourceNotes::DeclarationOf(std::string_view member) {
  // Not a destructor.
  return std::regex(fmt::format(R"re((?:^|[\s*&])({})\s*(?:\(|=|;|\{{|\[))re", member));
}

std::vector<SourceNotes::Declaration> SourceNotes::FindIn(const std::vector<std::string>& lines,
                                                          std::pair<size_t, size_t> range,
                                                          size_t indent, std::string_view member,
                                                          const std::regex& declared) const {
  std::vector<Declaration> found;
  for (size_t i = range.first; i < range.second; ++i) {
    const std::string& line = lines[i];
    std::smatch match;
    if (Indent(line) != indent || line.find(member) == line.npos ||
        Trimmed(line).starts_with("/") || Trimmed(line).starts_with("return") ||
        !std::regex_search(line, match, declared)) {
      continue;
    }
    // A call in the body of another member, on the same line, declares nothing.
    if (const size_t body = line.find('{'); body < static_cast<size_t>(match.position(1))) continue;
    Declaration declaration;
    const size_t after = match.position(1) + match.length(1);
    const size_t open = line.find_first_not_of(' ', after);
    if (open != line.npos && line[open] == '(') {
      const std::string text = JoinedFrom(lines, i);
      declaration.parameters = ParameterNames(text, text.find('(', after + 1));
    }
    // A comment that starts "These" speaks of the run of declarations below it.
    size_t above = i;
    while (above > range.first) {
      const std::string_view trimmed = Trimmed(lines[above - 1]);
      if (!trimmed.starts_with("template") && !trimmed.starts_with("[[")) break;
      --above;
    }
    declaration.sentence = CommentAbove(lines, above);
    for (size_t sibling = above; declaration.sentence.empty() && sibling > range.first; --sibling) {
      const std::string_view trimmed = Trimmed(lines[sibling - 1]);
      if (CommentText(trimmed)) {
        const std::string group = CommentAbove(lines, sibling);
        // "These two" and "Both" speak for their first declaration and the one after it.
        const bool of_two = group.starts_with("These two ") || group.starts_with("Both ");
        const bool of_all = group.starts_with("These ") || group.starts_with("Each ");
        if (of_two ? above - sibling <= 1 : of_all) declaration.sentence = group;
        break;
      }
      const bool is_sibling = Indent(lines[sibling - 1]) == indent && !trimmed.empty() &&
                              !trimmed.starts_with("/") &&
                              (trimmed.ends_with(";") || trimmed.ends_with("}"));
      if (!is_sibling) break;
    }
    found.push_back(std::move(declaration));
  }
  return found;
}

std::string SourceNotes::NativeName(const Type& type) {
  std::string name = Demangled(type.native_name);
  name.resize(std::min(name.size(), name.find('<')));
  return name;
}

bool SourceNotes::IsTemplate(const Type& type) {
  return Demangled(type.native_name).find('<') != std::string::npos;
}

const SourceNotes::ClassNote* SourceNotes::FindClass(const Type& type) const {
  if (const auto found = classes_.find(NativeName(type)); found != classes_.end()) {
    return &found->second;
  }
  // An alias, such as that of a maths type, by the name that scripts know.
  const std::string by_name = ReplaceAll(type.name, ".", "::");
  const auto found = classes_.find(by_name);
  return found != classes_.end() ? &found->second : nullptr;
}

const SourceNotes::MemberNote& SourceNotes::FindMember(const Type& type,
                                                       std::string_view member) const {
  static const MemberNote kNone;
  auto cls = members_.find(NativeName(type));
  // An alias's members, by the name that scripts know.
  if (cls == members_.end()) cls = members_.find(ReplaceAll(type.name, ".", "::"));
  if (cls == members_.end()) return kNone;
  const auto found = cls->second.find(member);
  return found != cls->second.end() ? found->second : kNone;
}

}  // namespace Tessark
