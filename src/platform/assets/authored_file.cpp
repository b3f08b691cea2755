/*
 * Turns one JSON file into scene objects, an asset or field values, led by the reflected types of
 * the fields. The constructor reads, measures and parses the text; a reading method then walks it
 * in Nodes, which carry their place for error messages. Trees take two passes: ReadObject makes
 * the objects and adds their components, noting these in unfilled_, and then BuildTrees fills the
 * components, so that a reference may name an object further down the file. Field values pass
 * through SetField and ReadValue, which may call the AssetSource again to load other files.
 */
#include "platform/assets/authored_file.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/assets/asset.h"
#include "platform/base/guard.h"
#include "platform/reflect/dictionary.h"
#include "platform/system/application.h"

namespace Engine {
namespace {

/// A failure that already names its file and place.
struct PlacedError : Error {
  using Error::Error;
};

// ReadObject and ReadValue recurse as the JSON nests, so this also bounds their recursion. A depth
// of 256 is still accepted.
constexpr int kMaxJsonDepth = 256;

/// How deeply arrays and objects nest in JSON text, found without parsing it. The library's parser
/// can tell the depth through a callback, but with one it takes time that grows with the square of
/// the length of an array of objects.
int NestingDepth(std::string_view text) {
  // For {"a":[1,"]"]} the brace gives 1 and the bracket 2, and the quoted bracket is not counted,
  // so the result is 2. Unbalanced text may take the depth below zero, but the parser refuses it
  // afterwards.
  int depth = 0;
  int deepest = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      // Skips the escaped character, so that \" does not end the string.
      if (c == '\\') ++i;
      in_string = c != '"';
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

// A missing key gives a null value that still has its path, so the reader that then refuses it can
// name the member: key "name" under "objects[0]" becomes "objects[0].name". The null is static
// because a Node only refers to its JSON.
AuthoredFile::Node AuthoredFile::Node::operator[](const std::string& key) const {
  static const Json kMissing;
  const auto found = json.find(key);
  return {found == json.end() ? kMissing : *found, path.empty() ? key : path + "." + key};
}

// The index is not checked here; callers must keep it below the array's size.
AuthoredFile::Node AuthoredFile::Node::operator[](size_t index) const {
  return {json[index], fmt::format("{}[{}]", path, index)};
}

// False for anything but a JSON object, so callers may ask it of a text or an array. A member that
// is null counts as present.
bool AuthoredFile::Node::Has(const char* key) const { return json.contains(key); }

AuthoredFile::AuthoredFile(AssetSource& source, std::string path)
    : source_(source), path_(std::move(path)) {
  const std::string text = source_.Read(path_);
  if (NestingDepth(text) > kMaxJsonDepth) throw Error("{}: it is nested too deeply", path_);
  try {
    json_ = std::make_unique<Json>(Json::parse(text));
  } catch (const Json::exception& failure) {
    const std::string_view what = failure.what();
    // The library's message starts with a bracketed identifier, which is cut off at the first
    // space. Without a space, find gives npos, npos + 1 is 0, and the whole message stays.
    throw Error("{}: {}", path_, what.substr(what.find(' ') + 1));
  }
  Expect({*json_, ""}, json_->is_object(), "an object");
}

// Defined here because the header only forward-declares the JSON type, which unique_ptr must know
// in full to delete.
AuthoredFile::~AuthoredFile() = default;

// Runs the work and gives an error without a place that of the node. A PlacedError passes
// unchanged, so with nested calls the innermost place is the one reported.
template <class Work>
auto AuthoredFile::At(const Node& node, const Work& work) const {
  try {
    return work();
  } catch (const PlacedError&) {
    throw;
  } catch (const std::exception& failure) {
    Fail(node, failure.what());
  }
}

void AuthoredFile::Fail(const Node& node, const std::string& what) const {
  throw PlacedError("{}: {}{}{}", path_, node.path, node.path.empty() ? "" : ": ", what);
}

void AuthoredFile::Expect(const Node& node, bool holds, const char* what) const {
  if (!holds) Fail(node, fmt::format("{} expected", what));
}

// Runs `work` to make the objects, then fills the components it noted. Filling adds no components
// to unfilled_, so the loop is not disturbed. After an error the roots made so far are destroyed
// before it is passed on, so a root must be in roots_ before it is read.
template <class Work>
void AuthoredFile::BuildTrees(const Work& work) {
  try {
    work();
    for (const Unfilled& each : unfilled_) ReadFields(each.node, *each.component);
  } catch (const std::exception&) {
    for (const Ref<SceneObject>& root : roots_) root->DestroyNow();
    throw;
  }
}

bool AuthoredFile::IsAsset() const { return json_->contains("type"); }

Value AuthoredFile::ReadAsset() {
  Value loaded = ReadRecord({*json_, ""}, TypeOf<Asset>());
  Asset& asset = FromValue<Asset>(loaded);
  // A "name" among the file's fields wins over the file's own name.
  if (asset.name().empty()) asset.set_name(std::filesystem::path(path_).stem());
  return loaded;
}

std::vector<Ref<SceneObject>> AuthoredFile::ReadScene() {
  const Node top{*json_, ""};
  for (const auto& member : json_->items()) {
    if (member.key() != "objects") Fail(top[member.key()], "a scene has no such member");
  }
  // Without an "objects" member this is null, and the next line refuses the file.
  const Node objects = top["objects"];
  Expect(objects, objects.json.is_array(), "an array");
  BuildTrees([&] {
    for (size_t i = 0; i < objects.json.size(); ++i) {
      ReadObject(objects[i], *roots_.emplace_back(SceneObject::NewHeld("")));
    }
  });
  return roots_;
}

void AuthoredFile::ReadTemplate(SceneObject& root) {
  roots_.push_back(&root);
  // Set before reading, so that a "name" member can replace it. References are looked up after
  // that, and so must use the final name.
  root.set_name(std::filesystem::path(path_).stem());
  BuildTrees([&] { ReadObject({*json_, ""}, root); });
}

void AuthoredFile::ReadInto(HostObject& target) { ReadFields({*json_, ""}, target); }

void AuthoredFile::ReadObject(const Node& node, SceneObject& object) {
  Expect(node, node.json.is_object(), "an object");
  // The rectangle comes first, since the other components may need one.
  if (node.Has("rect")) {
    const Type* rectangle = Types::Find("Engine.UI.RectTransform");
    if (!rectangle) Fail(node["rect"], "there are no UI rectangles");
    AddComponent(node["rect"], *rectangle, object);
  }
  // The JSON type keeps the members in the order of the file, and they are applied in that order.
  for (const auto& member : node.json.items()) {
    const Node value = node[member.key()];
    At(value, [&] { ReadObjectMember(member.key(), value, object); });
  }
}

void AuthoredFile::ReadObjectMember(const std::string& key, const Node& node, SceneObject& object) {
  const auto set = [&](HostObject& target, const char* field) {
    SetField(node, *target.GetType().FindField(field), target);
  };
  // A layer may be given by name or by number; a number goes on to the plain field below.
  if (key == "layer" && node.json.is_string()) {
    const int layer = Application::FindLayer(node.json.get<std::string>());
    if (layer < 0) Fail(node, "no layer has this name");
    object.set_layer(layer);
  } else if (key == "name" || key == "active" || key == "layer" || key == "tag") {
    set(object, key.c_str());
  } else if (key == "position" || key == "rotation" || key == "scale") {
    set(object.transform(), ("local_" + key).c_str());
  } else if (key == "components") {
    Expect(node, node.json.is_array(), "an array");
    for (size_t i = 0; i < node.json.size(); ++i) {
      // A component without a "type" reaches ReadType as null, which gives an error at, say,
      // "objects[0].components[1].type".
      AddComponent(node[i], ReadType(node[i]["type"]), object);
    }
  } else if (key == "children") {
    ReadChildren(node, object);
  } else if (key != "rect") {
    Fail(node, "an object has no such member");
  }
}

void AuthoredFile::ReadChildren(const Node& node, SceneObject& parent) {
  Expect(node, node.json.is_array(), "an array");
  for (size_t i = 0; i < node.json.size(); ++i) {
    const Ref<SceneObject> child = SceneObject::NewHeld("");
    child->transform().SetParent(&parent.transform(), false);
    // Released only once it has a parent, so there is no moment when neither holds it. Being in
    // the tree before it is read, it also falls under the cleanup of its root.
    child->Release();
    ReadObject(node[i], *child);
  }
}

void AuthoredFile::AddComponent(const Node& node, const Type& type, SceneObject& object) {
  // The stored Node refers into json_, which must therefore stay unchanged until BuildTrees has
  // filled the component.
  unfilled_.push_back({At(node, [&] { return object.AddComponent(type); }), node});
}

const Type& AuthoredFile::ReadType(const Node& node) const {
  Expect(node, node.json.is_string(), "the name of a class");
  const Type* type = Types::Find(node.json.get<std::string>());
  if (!type) Fail(node, fmt::format("no class is named {}", node.json.get<std::string>()));
  return *type;
}

void AuthoredFile::ReadFields(const Node& node, HostObject& target) {
  Expect(node, node.json.is_object(), "an object");
  const Type& type = target.GetType();
  const std::vector<const Field*>& fields = type.AuthoredFields();
  // All names are checked before any field is set, so a misspelt member changes nothing in the
  // target. "type" is let through because it picks the class and is not a field.
  for (const auto& member : node.json.items()) {
    if (member.key() != "type" && std::ranges::count(fields, member.key(), &Field::name) == 0) {
      Fail(node[member.key()], fmt::format("{} has no such authored field", type.name));
    }
  }
  // Fields are set in the order the class lists them, not that of the file; those the file leaves
  // out keep their values.
  for (const Field* field : fields) {
    if (node.Has(field->name.c_str())) SetField(node[field->name], *field, target);
  }
}

void AuthoredFile::SetField(const Node& node, const Field& field, HostObject& target) {
  // Covers the setter as well, so a value that it refuses by throwing is reported with its place.
  At(node, [&] {
    const Value value = ReadValue(node, *field.type);
    field.set(&target, &value);
  });
}

Value AuthoredFile::ReadValue(const Node& node, const ValueType& type) {
  // A null for a type that is not optional goes on to the reader of its form, which refuses it.
  if (node.json.is_null() && type.optional) return {};
  switch (type.form) {
    case ValueType::kPlain:
      return ReadPlain(node, type.kind);
    case ValueType::kObject:
      return At(node, [&] { return ReadHostObject(node, type.type()); });
    case ValueType::kSequence:
      return ReadSequence(node, *type.element);
    case ValueType::kDictionary:
      return ReadDictionary(node, *type.element);
    // These take any single text, number or boolean as it stands; ReadScalar refuses arrays and
    // objects.
    case ValueType::kAny:
    case ValueType::kEnum:
    case ValueType::kSeveral:
      break;
  }
  return ReadScalar(node);
}

Value AuthoredFile::ReadPlain(const Node& node, ValueKind kind) const {
  switch (kind) {
    case ValueKind::kBool:
      Expect(node, node.json.is_boolean(), "true or false");
      return ReadScalar(node);
    case ValueKind::kInteger:
      // The parser keeps 2.0 and 2e0 as floating-point numbers, so they are refused here although
      // their value is whole.
      Expect(node, node.json.is_number_integer(), "a whole number");
      return ReadScalar(node);
    case ValueKind::kNumber:
      Expect(node, node.json.is_number(), "a number");
      return ReadScalar(node);
    case ValueKind::kText:
      Expect(node, node.json.is_string(), "a text");
      return ReadScalar(node);
    case ValueKind::kVector2:
      return Value(Vector2(ReadNumbers(node, 2, 2)));
    case ValueKind::kVector3:
      return Value(Vector3(ReadNumbers(node, 3, 3)));
    case ValueKind::kVector4:
      return Value(ReadNumbers(node, 4, 4));
    case ValueKind::kColor: {
      // With three numbers the alpha is the 1 that ReadNumbers starts from: [1, 0.5, 0] gives an
      // alpha of 1.
      const Vector4 v = ReadNumbers(node, 3, 4);
      return Value(Color{v.x, v.y, v.z, v.w});
    }
    case ValueKind::kQuaternion: {
      const Vector4 v = ReadNumbers(node, 3, 4);
      // Three numbers are Euler angles. Four are x, y, z, w in the file, while the constructor
      // takes w first, so [0, 0, 0, 1] is no rotation.
      return Value(node.json.size() == 3 ? FromEuler(v) : Quaternion(v.w, v.x, v.y, v.z));
    }
    case ValueKind::kBounds:
      return Value(Bounds{ReadNumbers(node["center"], 3, 3), ReadNumbers(node["size"], 3, 3)});
    case ValueKind::kRay:
      return Value(Ray{ReadNumbers(node["origin"], 3, 3), ReadNumbers(node["direction"], 3, 3)});
    case ValueKind::kNone:
    case ValueKind::kObject:
      break;
  }
  ThrowUnexpectedKind(kind);
}

Value AuthoredFile::ReadScalar(const Node& node) const {
  const Json& json = node.json;
  if (json.is_boolean()) return ToValue(json.get<bool>());
  // The order matters, as each later number test also accepts the earlier kinds: 5 is read as
  // unsigned, -5 as signed and 5.0 as a double. Values above the signed range thus stay exact.
  if (json.is_number_unsigned()) return ToValue(json.get<uint64_t>());
  if (json.is_number_integer()) return ToValue(json.get<int64_t>());
  if (json.is_number()) return ToValue(json.get<double>());
  Expect(node, json.is_string(), "a text, a number, true or false");
  return ToValue(json.get<std::string>());
}

Vector4 AuthoredFile::ReadNumbers(const Node& node, size_t least, size_t most) const {
  const Json& json = node.json;
  if (!json.is_array() || json.size() < least || json.size() > most ||
      !std::ranges::all_of(json, &Json::is_number)) {
    Fail(node, fmt::format("an array of {} numbers expected", least));
  }
  // Numbers that the array leaves out keep these defaults, so the fourth is 1.
  Vector4 numbers(0, 0, 0, 1);
  for (size_t i = 0; i < json.size(); ++i) numbers[static_cast<int>(i)] = json[i].get<float>();
  // A number may fit a double but not a float: 1e39 becomes infinite above and is refused here.
  Expect(node, IsFinite(numbers), "finite numbers");
  return numbers;
}

Value AuthoredFile::ReadSequence(const Node& node, const ValueType& element) {
  Expect(node, node.json.is_array(), "an array");
  Array<Value> items;
  for (size_t i = 0; i < node.json.size(); ++i) items.Add(ReadValue(node[i], element));
  return ToValue(items);
}

Value AuthoredFile::ReadDictionary(const Node& node, const ValueType& element) {
  Expect(node, node.json.is_object(), "an object");
  Dictionary<std::string, Value> entries;
  for (const auto& member : node.json.items()) {
    entries[member.key()] = ReadValue(node[member.key()], element);
  }
  return ToValue(entries);
}

Value AuthoredFile::ReadHostObject(const Node& node, const Type& wanted) {
  // Only an object with "asset" as its single member is a reference; with more members it is read
  // as a record.
  if (node.Has("asset") && node.json.size() == 1) {
    return source_.Load(ReadPlain(node["asset"], ValueKind::kText).text(), wanted);
  }
  // Scene objects and components cannot be written in place as a field's value, only referred to.
  if (wanted.IsA(TypeOf<SceneObject>()) || wanted.IsA(TypeOf<Component>())) {
    Expect(node, node.Has("object") && node.json.size() == 1, "an \"object\" or an \"asset\"");
    return FindObject(node["object"], wanted);
  }
  if (node.json.is_string()) return FindAsset(node, wanted);
  return ReadRecord(node, wanted);
}

Value AuthoredFile::FindAsset(const Node& node, const Type& wanted) const {
  const Method* find = wanted.FindMethod("Find");
  // A class without a static Find cannot be named by a text, so the error asks for an object
  // instead.
  Expect(node, find && wanted.IsA(TypeOf<Asset>()), "an object");
  const Value name = ReadScalar(node);
  Value found = find->overloads.front().call(nullptr, &name);
  if (found.IsNone()) Fail(node, fmt::format("no {} is named {}", wanted.name, name.text()));
  return found;
}

Value AuthoredFile::ReadRecord(const Node& node, const Type& wanted) {
  // A "type" may choose a subclass of the wanted class. An array cannot have one, so it is read as
  // the wanted class itself.
  const Type& type = node.Has("type") ? ReadType(node["type"]) : wanted;
  // Components are refused even where the wanted class would admit them, since they are made
  // through AddComponent on an object.
  if (!type.IsA(wanted) || type.IsA(TypeOf<Component>())) {
    Fail(node["type"], fmt::format("{} is not a {}", type.name, wanted.name));
  }
  const Shared<HostObject> record = At(node, [&] { return type.CreateShared(); });
  // A short record may list its fields in their order, without the names.
  const std::vector<const Field*>& fields = type.AuthoredFields();
  // [1, 2] sets the first two fields and leaves the others alone. An array longer than the fields
  // falls to ReadFields, which refuses it.
  if (node.json.is_array() && node.json.size() <= fields.size()) {
    for (size_t i = 0; i < node.json.size(); ++i) SetField(node[i], *fields[i], *record);
  } else {
    ReadFields(node, *record);
  }
  return Value(record);
}

// The part before the first slash names a root, and the rest is looked up below it:
// "Tank/Turret/Gun" looks for "Turret/Gun" under "Tank". Without a slash the whole text is the
// root's name. Only this file's roots are searched, so a file read as an asset has none to find.
Value AuthoredFile::FindObject(const Node& node, const Type& wanted) const {
  const std::string path = ReadPlain(node, ValueKind::kText).text();
  const size_t slash = path.find('/');
  for (const Ref<SceneObject>& root : roots_) {
    if (root->name() != path.substr(0, slash)) continue;
    Ref<Transform> found = &root->transform();
    if (slash != path.npos) found = found->Find(path.substr(slash + 1));
    // Roots may share a name, so the next one of that name is tried. Once an object is found,
    // though, a missing component is an error at once.
    if (!found) continue;
    if (&wanted == &TypeOf<SceneObject>()) return Value(found->object());
    if (const Ref<Component> part = found->object().GetComponent(wanted)) return ToValue(part);
    Fail(node, fmt::format("{} has no {}", path, wanted.name));
  }
  Fail(node, fmt::format("there is no object {}", path));
}

}  // namespace Engine
