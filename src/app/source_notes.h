#pragma once

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "core/engine.h"

namespace Tessark {

/// What the sources say of the declared classes: the `///` comment above each class and member
/// in its header, and the names of a member's parameters, read from the headers and from the
/// `Declare` functions that bind them. A member that the sources say nothing of has an empty note.
class SourceNotes {
 public:
  /// A class as its header declares it.
  struct ClassNote {
    /// The library folder, such as "core".
    std::string folder;
    std::string header;
    /// The first paragraph of the comment above it; may be empty.
    std::string contract;
    /// The lines of its body in the header, for its members' declarations; none for an alias.
    size_t first_line = 0;
    size_t end_line = 0;
    /// The C++ bases as the declaration names them, without template arguments.
    std::vector<std::string> bases;
  };

  /// A member as its declaration and its binding give it.
  struct MemberNote {
    /// The first paragraph of the comment above its declaration, or above its binding when that
    /// is a function of its own.
    std::string sentence;
    /// For each overload in the order in which it was bound, the names of its parameters; a
    /// name is empty where the sources give none.
    std::vector<std::vector<std::string>> parameters;
    /// Whether it is bound as a data member, which can be read on an object that no scene holds.
    bool is_data = false;
  };

  /// `sources` is the folder whose subfolders hold the libraries' sources.
  explicit SourceNotes(const std::filesystem::path& sources);

  /// The declaration of the class, found by its C++ name, or for an alias by the name that
  /// scripts know; null when no header declares it.
  const ClassNote* FindClass(const Type& type) const;

  /// The C++ name with its namespaces and without template arguments, such as
  /// "Tessark::Util::Loader".
  static std::string NativeName(const Type& type);

  /// Whether the C++ class is an instance of a template, such as a container's.
  static bool IsTemplate(const Type& type);

  /// An empty note when the sources say nothing of the member, or do not bind it by name.
  const MemberNote& FindMember(const Type& type, std::string_view member) const;

 private:
  struct Declaration;

  void ReadHeader(const std::filesystem::path& sources, const std::filesystem::path& header);
  /// `file` is the path relative to the sources.
  void ReadBindings(const std::string& file, const std::vector<std::string>& lines);
  /// The innermost class whose body holds the line of the header; empty for none.
  std::string ClassAround(const std::string& header, size_t line) const;
  /// Whether `derived` is `base` or has it among its C++ bases, as far as the headers tell.
  bool Inherits(const std::string& derived, const std::string& base) const;
  void ReadStatements(const std::string& owner, std::string_view statements);
  void ReadBinding(const std::string& owner, std::string_view statement);
  /// A binding on one line, with the comment above it.
  void ReadCode(const std::string& owner, std::string sentence, const std::string& whole);
  /// The class that `name` means inside `scope`, looked up as C++ does, from the innermost out.
  std::string Resolve(std::string_view scope, std::string_view name) const;
  /// The declarations of `member` in the body of the class.
  std::vector<Declaration> FindDeclarations(const std::string& owner,
                                            std::string_view member) const;
  /// The declarations of what a binding of `owner` points at as `&qualifiers name`.
  std::vector<Declaration> FindTarget(const std::string& owner, std::string qualifiers,
                                      const std::string& name) const;
  /// The declarations of a function of that name in the namespaces of any header.
  std::vector<Declaration> FindFunctions(std::string_view name) const;
  /// The names of the first `count` data members of the class, in their order, if it has them.
  std::optional<std::vector<std::string>> DataMembers(const std::string& owner, size_t count) const;
  /// Those at `indent` among the lines of `range`.
  std::vector<Declaration> FindIn(const std::vector<std::string>& lines,
                                  std::pair<size_t, size_t> range, size_t indent,
                                  std::string_view member, const std::regex& declared) const;
  /// Matches a line that declares `member`.
  static std::regex DeclarationOf(std::string_view member);

  /// By the C++ name with its namespaces, such as "Tessark::Util::Loader".
  std::map<std::string, ClassNote, std::less<>> classes_;
  /// By the qualified name of the class, and then by the member's name as scripts know it.
  std::map<std::string, std::map<std::string, MemberNote, std::less<>>, std::less<>> members_;
  /// The bodies of the functions that bind a class's members, by the class's qualified name.
  struct Body {
    std::string owner;
    std::string statements;
    /// The source file, whose own functions it may bind.
    std::string file;
  };
  std::vector<Body> bodies_;
  /// The file of the body being read.
  std::string reading_;
  /// The bodies of templates that bind the members of their caller's class, by their name.
  struct Helper {
    /// The class that declares the template.
    std::string owner;
    std::string body;
  };
  std::multimap<std::string, Helper, std::less<>> helpers_;
  /// The functions that bind members under the names that they are given, such as
  /// `Declare(Class<X>& c, std::string_view name)`, by their name.
  struct NamedHelper {
    /// The names of the parameters that take the members' names, in order.
    std::vector<std::string> names;
    std::string body;
  };
  std::map<std::string, NamedHelper, std::less<>> named_helpers_;
  /// The parameter names of each overload that a named helper binds, by the member's name.
  std::map<std::string, std::vector<std::vector<std::string>>> NamedHelperParameters(
      const NamedHelper& helper, const std::vector<std::string>& members,
      const std::string& arguments, const std::vector<Declaration>& targets) const;
  /// Each header's lines, by its path relative to the sources.
  std::map<std::string, std::vector<std::string>, std::less<>> headers_;
  /// Each other source file's lines, by its path relative to the sources.
  std::map<std::string, std::vector<std::string>, std::less<>> sources_;
};

}  // namespace Tessark
