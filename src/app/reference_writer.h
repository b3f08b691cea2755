#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/source_notes.h"
#include "core/engine.h"

namespace Tessark {

/// Writes, in Markdown, every class table that scripts can reach and every component type that a
/// scene file can name, as the registered declarations give them, with the contract that the `///`
/// comment above each class and member states in its header.
class ReferenceWriter {
 public:
  /// `sources` is the folder whose subfolders hold the libraries' sources.
  explicit ReferenceWriter(const std::filesystem::path& sources);

  /// The class reference, of the classes registered so far.
  std::string Write() const;

  /// The scene-file reference: the component types, their authored fields with their defaults,
  /// and the objects that a scene needs.
  std::string WriteScenes() const;

  /// The anchor of a class or of one of its members, as links into the reference name it.
  static std::string Anchor(const Type& type, std::string_view member = {});

  /// The anchors of the members, of the engine layer's classes and the system's own, that have no
  /// sentence of their own.
  std::vector<std::string> Unexplained() const;

  /// Each pair of classes that one declaration in a header describes, as "A and B: header". A
  /// template's instances share theirs and are left out.
  std::vector<std::string> SharedDeclarations() const;

 private:
  /// A row of a member table: its name, what it is, its type and its sentence.
  struct Row {
    std::string name;
    std::string is;
    std::string type;
    std::string sentence;
  };

  std::vector<Row> Rows(const Type& type) const;
  std::string Folder(const Type& type) const;
  /// The class's heading and first sentence; gives its declaration, or null.
  const SourceNotes::ClassNote* WriteHeading(std::string& out, const Type& type) const;
  void WriteClass(std::string& out, const Type& type) const;
  void WriteComponent(std::string& out, const Type& type) const;
  /// The methods of a component that an authored call or a message by name can reach.
  void WriteReceivers(std::string& out, const Type& type) const;
  std::string Overloads(const Type& type, const Method& method) const;
  /// `into` is the file that links point into, for a table in another file.
  std::string Name(const ValueType& value, bool is_parameter = false,
                   std::string_view into = {}) const;
  std::string Link(const Type& type, std::string_view into = {}) const;

  SourceNotes notes_;
};

}  // namespace Tessark
