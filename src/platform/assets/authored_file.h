#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/assets/asset_source.h"

namespace Engine {

/// One JSON file of authored data: a scene, a template, an asset or settings. Whatever is wrong
/// with it throws one error, "<file>: <JSON path>: <what>", and leaves no object behind.
class AuthoredFile {
 public:
  AuthoredFile(AssetSource& source, std::string path);
  ~AuthoredFile();

  /// Whether the file holds an asset, which has a "type", and not an object.
  bool IsAsset() const;
  Value ReadAsset();

  /// The scene's roots, held.
  std::vector<Ref<SceneObject>> ReadScene();
  void ReadTemplate(SceneObject& root);

  /// Sets authored fields of `target` from the file's members.
  void ReadInto(HostObject& target);

 private:
  using Json = nlohmann::ordered_json;

  /// A JSON value with its path.
  struct Node {
    const Json& json;
    std::string path;

    Node operator[](const std::string& key) const;
    Node operator[](size_t index) const;
    bool Has(const char* key) const;
  };

  /// A component that gets its fields once every object that they could name exists.
  struct Unfilled {
    Ref<Component> component;
    Node node;
  };

  template <class Work>
  auto At(const Node& node, const Work& work) const;
  template <class Work>
  void BuildTrees(const Work& work);
  [[noreturn]] void Fail(const Node& node, const std::string& what) const;
  void Expect(const Node& node, bool holds, const char* what) const;

  void ReadObject(const Node& node, SceneObject& object);
  void ReadObjectMember(const std::string& key, const Node& node, SceneObject& object);
  void ReadChildren(const Node& node, SceneObject& parent);
  void AddComponent(const Node& node, const Type& type, SceneObject& object);
  const Type& ReadType(const Node& node) const;

  void ReadFields(const Node& node, HostObject& target);
  void SetField(const Node& node, const Field& field, HostObject& target);
  Value ReadValue(const Node& node, const ValueType& type);
  Value ReadPlain(const Node& node, ValueKind kind) const;
  Value ReadScalar(const Node& node) const;
  Vector4 ReadNumbers(const Node& node, size_t least, size_t most) const;
  Value ReadSequence(const Node& node, const ValueType& element);
  Value ReadDictionary(const Node& node, const ValueType& element);
  Value ReadHostObject(const Node& node, const Type& wanted);
  Value ReadRecord(const Node& node, const Type& wanted);
  /// A text names what the static `Find` of the asset's class gives for it.
  Value FindAsset(const Node& node, const Type& wanted) const;
  Value FindObject(const Node& node, const Type& wanted) const;

  AssetSource& source_;
  std::string path_;
  std::unique_ptr<Json> json_;
  std::vector<Ref<SceneObject>> roots_;
  std::vector<Unfilled> unfilled_;
};

}  // namespace Engine
