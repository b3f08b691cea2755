#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/engine.h"

namespace Tessark {

/// Writes, in Markdown, every class table that scripts can reach, as the registered declarations
/// give it, with the contract that the `///` comment above each class states in its header.
class ReferenceWriter {
 public:
  /// `sources` is the folder whose subfolders hold the libraries' headers.
  explicit ReferenceWriter(const std::filesystem::path& sources);

  /// The whole reference, of the classes registered so far.
  std::string Write() const;

  /// The anchor of a class or of one of its members, as links into the reference name it.
  static std::string Anchor(const Type& type, std::string_view member = {});

 private:
  struct Declaration {
    /// The library folder, such as "core".
    std::string folder;
    std::string header;
    std::string contract;
  };

  void ReadHeader(const std::filesystem::path& sources, const std::filesystem::path& header);
  const Declaration* Find(const Type& type) const;

  void WriteClass(std::string& out, const Type& type) const;
  void WriteMembers(std::string& out, const Type& type) const;
  std::string Name(const ValueType& value) const;
  std::string Link(const Type& type) const;

  /// By the C++ name without namespaces; a name may be declared in several headers.
  std::multimap<std::string, Declaration, std::less<>> declarations_;
};

}  // namespace Tessark
