#include "app/reference_writer.h"

#include <algorithm>
#include <map>
#include <ranges>

#include <fmt/ranges.h>

#include "core/binding/takes_nil.h"
#include "platform/base/text.h"
#include "platform/math/quaternion.h"
#include "platform/reflect/dictionary.h"
#include "platform/reflect/enum_value.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace Tessark {
namespace {

namespace fs = std::filesystem;

/// The libraries from the bottom up, as a reader meets them.
constexpr std::array kFolders{"platform",     "core", "bridge",   "navigation",
                              "presentation", "ui",   "devtools", "app"};

/// Calls `write` with each library folder that has types, from the bottom up, and its types in
/// the order of their names.
template <class Write>
void ForEachFolder(std::map<std::string, std::vector<const Type*>>& by_folder, const Write& write) {
  for (const std::string_view folder : kFolders) {
    auto found = by_folder.find(std::string(folder));
    if (found == by_folder.end()) continue;
    std::ranges::sort(found->second, {}, &Type::name);
    write(folder, found->second);
  }
}

/// The first scene of a game, as short as the boot allows; a test loads it from the reference.
constexpr std::string_view kExampleScene = R"({"objects": [
  {"name": "Camera", "position": [0, 0, -10], "tag": "MainCamera",
   "components": [{"type": "Engine.Camera", "background_color": [0.1, 0.1, 0.2, 1]}]},
  {"name": "CanvasUI", "components": [{"type": "Engine.UI.Canvas"}, {"type": "Engine.UI.CanvasScaler"}],
   "children": [{"name": "Title", "rect": {"anchor_min": [0, 1], "anchor_max": [1, 1], "size_delta": [0, 120]},
                 "components": [{"type": "Engine.UI.Text", "text": "Hello", "font_size": 48}]}]},
  {"name": "GameMgr", "components": [{"type": "Tessark.GameMgr", "app_config": {"asset": "config.txt"}}],
   "children": [{"name": "CanvasUIWorld"}, {"name": "CanvasCombat", "children": [{"name": "lv_effect"}]}]}
]})";

/// Up to the first full stop that ends a sentence.
std::string_view FirstSentence(std::string_view text) {
  for (size_t stop = text.find(". "); stop != text.npos; stop = text.find(". ", stop + 1)) {
    const char next = stop + 2 < text.size() ? text[stop + 2] : '\0';
    if (std::isupper(static_cast<unsigned char>(next)) || next == '`') {
      return text.substr(0, stop + 1);
    }
  }
  return text;
}

std::string Code(std::string_view text) { return fmt::format("`{}`", text); }

/// A text that a table's cell can hold.
std::string Cell(std::string_view text) { return ReplaceAll(text, "|", "\\|"); }

std::string Number(double number) { return fmt::format("{:g}", number); }

std::string Authored(const Value& value);

/// A default longer than this, or a list of more items, is left to the field's sentence.
constexpr size_t kLongestDefault = 120;
constexpr int kLongestListed = 8;

/// Each item written as a default, or nothing when one of them cannot be.
template <class Items, class Write>
std::string Joined(const Items& items, const Write& write, std::string_view open,
                   std::string_view close) {
  std::string text(open);
  for (const auto& item : items) {
    const std::string written = write(item);
    if (written.empty() || text.size() > kLongestDefault) return "";
    text += (text.size() > open.size() ? ", " : "") + written;
  }
  text += close;
  return text.size() > kLongestDefault ? "" : text;
}

/// A list, a dictionary or a record as a scene file writes it, or nothing for anything else: a
/// record is an object of its authored fields. An asset read from a file of its own is nothing
/// too, since it is not written as a record.
std::string AuthoredObject(const HostObject& object) {
  if (const auto* named = As<EnumValue>(&object)) return fmt::format("\"{}\"", named->ToString());
  if (const auto* sequence = As<Sequence>(&object)) {
    if (sequence->Count() > kLongestListed) return "";
    return Joined(
        std::views::iota(0, sequence->Count()), [&](int i) { return Authored(sequence->Get(i)); },
        "[", "]");
  }
  if (const auto* dictionary = As<AnyDictionary>(&object)) {
    return Joined(
        dictionary->Keys(),
        [&](const Value& key) {
          const std::string item = Authored(dictionary->Get(key));
          return key.kind() != ValueKind::kText || item.empty()
                     ? std::string()
                     : fmt::format("\"{}\": {}", key.text(), item);
        },
        "{", "}");
  }
  const Type& type = object.GetType();
  if (type.IsA(TypeOf<Component>()) || type.IsA(TypeOf<SceneObject>()) || type.load ||
      type.AuthoredFields().empty()) {
    return "";
  }
  return Joined(
      type.AuthoredFields(),
      [&](const Field* field) {
        const std::string item = Authored(field->get(const_cast<HostObject*>(&object), nullptr));
        return item.empty() ? item : fmt::format("\"{}\": {}", field->name, item);
      },
      "{", "}");
}

/// A field's default as a scene file would write it, or nothing where it cannot be written.
std::string Authored(const Value& value) {
  switch (value.kind()) {
    case ValueKind::kNone:
      return "none";
    case ValueKind::kBool:
      return value.Get<bool>() ? "true" : "false";
    case ValueKind::kInteger:
    case ValueKind::kNumber:
      return Number(value.number());
    case ValueKind::kText:
      return fmt::format("\"{}\"", value.text());
    case ValueKind::kVector2: {
      const Vector2 v = value.Get<Vector2>();
      return fmt::format("[{}, {}]", Number(v.x), Number(v.y));
    }
    case ValueKind::kVector3: {
      const Vector3 v = value.Get<Vector3>();
      return fmt::format("[{}, {}, {}]", Number(v.x), Number(v.y), Number(v.z));
    }
    case ValueKind::kVector4: {
      const Vector4 v = value.Get<Vector4>();
      return fmt::format("[{}, {}, {}, {}]", Number(v.x), Number(v.y), Number(v.z), Number(v.w));
    }
    case ValueKind::kQuaternion: {
      const Vector3 degrees = ToEuler(value.Get<Quaternion>());
      return fmt::format("[{}, {}, {}]", Number(degrees.x), Number(degrees.y), Number(degrees.z));
    }
    case ValueKind::kColor: {
      const Color c = value.Get<Color>();
      return fmt::format("[{}, {}, {}, {}]", Number(c.r), Number(c.g), Number(c.b), Number(c.a));
    }
    case ValueKind::kRay:
    case ValueKind::kBounds:
      return "";
    case ValueKind::kObject:
      break;
  }
  const HostObject* object = value.object();
  return object ? AuthoredObject(*object) : "none";
}

bool IsComponent(const Type& type) { return type.IsA(TypeOf<Component>()); }

/// The defaults of the type's authored fields, by name, where it can be made. A component is added
/// to an inactive object of the running scene, if there is one, so that its accessors can be read
/// without its starting any work; without a scene, only its data members and its switch are read,
/// since an accessor may need the component's object. A record is made alone.
std::map<std::string, std::string> Defaults(const Type& type, const SourceNotes& notes) {
  std::map<std::string, std::string> defaults;
  if (!type.create) return defaults;
  try {
    if (IsComponent(type) && existing_service<Scene>) {
      const Ref<SceneObject> holder = SceneObject::New("defaults");
      holder->SetActive(false);
      const Ref<Component> made = holder->AddComponent(type);
      for (const Field* field : type.AuthoredFields()) {
        defaults[field->name] = Authored(field->get(made.get(), nullptr));
      }
      holder->Destroy();
      return defaults;
    }
    const std::unique_ptr<HostObject> made = type.Create();
    for (const Field* field : type.AuthoredFields()) {
      const bool is_switch = field->owner == &TypeOf<SwitchableComponent>();
      const bool readable =
          !IsComponent(type) || is_switch || notes.FindMember(*field->owner, field->name).is_data;
      if (readable) defaults[field->name] = Authored(field->get(made.get(), nullptr));
    }
  } catch (const std::exception&) {
    // A class that needs more than this to be made, or to be read, has no default to show.
  }
  return defaults;
}

/// Whether a file can hold a record of the type: one made with its defaults, or an asset read from
/// a file of its own.
bool CanBeAuthored(const Type& type) { return type.create != nullptr || type.load != nullptr; }

/// Whether the scene-file reference has a section of the type's own: a record's base has one for
/// the fields that the records a file can hold take from it.
bool IsListed(const Type& type) {
  if (Types::Find(type.name) != &type || type.table == Type::Table::kEnum) return false;
  if (IsComponent(type)) return type.create != nullptr;
  if (type.AuthoredFields().empty()) return false;
  return std::ranges::any_of(
      Types::All(), [&](const Type* kind) { return kind->IsA(type) && CanBeAuthored(*kind); });
}

}  // namespace

ReferenceWriter::ReferenceWriter(const fs::path& sources) : notes_(sources) {}

std::string ReferenceWriter::Anchor(const Type& type, std::string_view member) {
  return member.empty() ? type.name : fmt::format("{}.{}", type.name, member);
}

std::string ReferenceWriter::Folder(const Type& type) const {
  const SourceNotes::ClassNote* note = notes_.FindClass(type);
  return note ? note->folder : "platform";
}

std::string ReferenceWriter::Write() const {
  std::map<std::string, std::vector<const Type*>> by_folder;
  std::array<int, 3> counts{};
  for (const Type* type : Types::All()) {
    if (type->table == Type::Table::kNone) continue;
    // A class whose objects reach the scripts without a table of its own counts as a class.
    const bool has_members_only = type->table == Type::Table::kMembersOnly;
    ++counts.at(has_members_only ? 0 : static_cast<size_t>(type->table));
    by_folder[Folder(*type)].push_back(type);
  }
  std::string out = fmt::format(
      "# Class reference\n\n"
      "Every class table that scripts can reach: {} classes, {} tables of functions and {} "
      "enumerations. `tools/reference` makes this file from the classes' declarations and the "
      "comments above them in their headers; do not edit it by hand. "
      "[Scene files](scenes.md) has what a scene file may hold.\n\n"
      "A member is read or written as `object.name`, called as `object:Name(...)`, or, when it "
      "is static, as `Class.Name(...)`. A parameter is shown as `name: type`. The base's members "
      "are reached too.\n\n"
      "`T[]` is an array of `T`: a script reads its size as `a.Length` and an item as `a[i]`, "
      "counting from 0, and cannot resize it. A `list of T` is a host list, which the host and "
      "the scripts share: a script reads it with `l.Count` and `l:Get(i)`, from 0, and changes it "
      "with `Add`, `Set`, `Insert`, `Remove`, `RemoveAt` and `Clear`; `l[i]` is no item of it. "
      "A script may pass a table of items, from `[1]` up to the first nil, wherever either is "
      "taken. `LuaFunction` and `LuaTable` are a script's own function and table; such a "
      "parameter never takes nil. \"or nil\" marks a parameter that takes nil, and a result or "
      "field that may be nil.\n\n"
      "<a id=\"GetClassType\"></a>Every class table also has `GetClassType()`, which gives the "
      "class as the value that `AddComponent`, `GetComponent` and the like take.\n",
      counts[0], counts[1], counts[2]);
  ForEachFolder(by_folder, [&](std::string_view folder, const std::vector<const Type*>& types) {
    out += fmt::format("\n## {}\n", folder);
    for (const Type* type : types) WriteClass(out, *type);
  });
  return out;
}

const SourceNotes::ClassNote* ReferenceWriter::WriteHeading(std::string& out,
                                                            const Type& type) const {
  const SourceNotes::ClassNote* note = notes_.FindClass(type);
  out += fmt::format("\n### <a id=\"{}\"></a>{}\n\n", Anchor(type), type.name);
  if (note && !note->contract.empty()) out += fmt::format("{}\n\n", FirstSentence(note->contract));
  return note;
}

void ReferenceWriter::WriteClass(std::string& out, const Type& type) const {
  const SourceNotes::ClassNote* note = WriteHeading(out, type);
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
  if (note) out += "; in " + Code(note->header);
  out += ".\n";
  const std::vector<Row> rows = Rows(type);
  if (rows.empty()) return;
  out += "\n| Member | Is | Type | Does |\n|---|---|---|---|\n";
  for (const Row& row : rows) {
    out += fmt::format("| <a id=\"{}\"></a>{} | {} | {} | {} |\n", Anchor(type, row.name),
                       Code(row.name), row.is, row.type, Cell(row.sentence));
  }
}

std::vector<ReferenceWriter::Row> ReferenceWriter::Rows(const Type& type) const {
  std::vector<Row> rows;
  for (const Field& field : type.fields) {
    if (!(field.access & kScripted)) continue;
    rows.push_back({field.name, field.is_static ? "static field" : "field",
                    Name(*field.type) + (field.set ? ", read and written" : ", read only"),
                    notes_.FindMember(type, field.name).sentence});
  }
  if (!type.constructors.overloads.empty()) {
    std::string sentence = notes_.FindMember(type, "New").sentence;
    const bool takes_nothing = std::ranges::any_of(
        type.constructors.overloads, [](const Overload& each) { return each.parameters.empty(); });
    if (sentence.empty() && takes_nothing && type.constructors.overloads.size() == 1) {
      sentence = "Makes one with its defaults.";
    }
    rows.push_back({"New", "constructor", Overloads(type, type.constructors), sentence});
  }
  for (const Method& method : type.methods) {
    if (!(method.access & kScripted) || method.overloads.empty()) continue;
    const bool is_static = std::ranges::all_of(method.overloads, &Overload::is_static);
    rows.push_back({method.name, is_static ? "static method" : "method", Overloads(type, method),
                    notes_.FindMember(type, method.name).sentence});
  }
  return rows;
}

std::string ReferenceWriter::Overloads(const Type& type, const Method& method) const {
  const SourceNotes::MemberNote& note = notes_.FindMember(type, method.name);
  std::vector<std::string> forms;
  for (size_t i = 0; i < method.overloads.size(); ++i) {
    const Overload& overload = method.overloads[i];
    const std::vector<std::string> none;
    const std::vector<std::string>& names = i < note.parameters.size() ? note.parameters[i] : none;
    // Names that do not match the bound parameters one for one would mislead.
    const bool named = names.size() == overload.parameters.size();
    std::vector<std::string> parameters;
    for (size_t p = 0; p < overload.parameters.size(); ++p) {
      const std::string parameter = Name(*overload.parameters[p], true);
      const bool has_name = named && !names[p].empty();
      parameters.push_back(has_name ? fmt::format("{}: {}", names[p], parameter) : parameter);
    }
    forms.push_back(fmt::format("({}){}", fmt::join(parameters, ", "),
                                overload.result ? " → " + Name(*overload.result) : ""));
  }
  return fmt::format("{}", fmt::join(forms, "<br>"));
}

std::string ReferenceWriter::Name(const ValueType& value, bool is_parameter,
                                  std::string_view into) const {
  std::string name;
  switch (value.form) {
    case ValueType::kAny:
      return "any";
    case ValueType::kPlain:
      name = value.kind == ValueKind::kInteger ? "integer" : KindName(value.kind);
      break;
    case ValueType::kEnum:
    case ValueType::kObject:
      name = Link(value.type(), into);
      break;
    case ValueType::kSequence: {
      const std::string element = Name(*value.element, false, into);
      const bool is_list = value.type && &value.type() == &TypeOf<AnyList>();
      if (is_list) {
        name =
            value.element->optional ? fmt::format("list of ({})", element) : "list of " + element;
      } else {
        name = value.element->optional ? fmt::format("({})[]", element) : element + "[]";
      }
      break;
    }
    case ValueType::kDictionary: {
      const std::string element = Name(*value.element, false, into);
      name = fmt::format("dictionary of {} to {}", Name(*value.key, false, into),
                         value.element->optional ? fmt::format("({})", element) : element);
      break;
    }
    case ValueType::kSeveral:
      return value.element ? Name(*value.element, false, into) + "..." : "several values";
  }
  const bool takes_nil = is_parameter ? TakesNil(value) : value.optional;
  return takes_nil ? name + " or nil" : name;
}

std::string ReferenceWriter::Link(const Type& type, std::string_view into) const {
  if (!type.script_value_name.empty()) return type.script_value_name;
  if (type.table == Type::Table::kNone || Types::Find(type.name) != &type) return type.name;
  return fmt::format("[{}]({}#{})", type.name, into, Anchor(type));
}

std::vector<std::string> ReferenceWriter::Unexplained() const {
  std::vector<std::string> missing;
  for (const Type* type : Types::All()) {
    if (type->table == Type::Table::kNone || type->table == Type::Table::kEnum) continue;
    for (const Row& row : Rows(*type)) {
      if (row.sentence.empty()) missing.push_back(Anchor(*type, row.name));
    }
  }
  return missing;
}

std::vector<std::string> ReferenceWriter::SharedDeclarations() const {
  std::map<const SourceNotes::ClassNote*, const Type*> described;
  std::vector<std::string> shared;
  for (const Type* type : Types::All()) {
    const SourceNotes::ClassNote* note = notes_.FindClass(*type);
    if (!note || SourceNotes::IsTemplate(*type)) continue;
    const auto [first, added] = described.emplace(note, type);
    if (!added)
      shared.push_back(fmt::format("{} and {}: {}", first->second->name, type->name, note->header));
  }
  return shared;
}

std::string ReferenceWriter::WriteScenes() const {
  std::string out = fmt::format(
      "# Scene files\n\n"
      "What a scene or template file may hold: every component type that one may name, and each "
      "authored field with its type and default. `tools/reference` makes this file from the "
      "classes' declarations, as it makes the [class reference](reference.md); do not edit it "
      "by hand.\n\n"
      "A file holds `{{\"objects\": [...]}}`, a template file one object. An object has a `name`, "
      "and may have `active`, `layer` (a number or a layer's name), `tag`, `position`, `rotation` "
      "(Euler angles in degrees), `scale`, `rect` (the fields of `Engine.UI.RectTransform`, which "
      "it then gets), `components` and `children`. A component has its `type` and any of its "
      "authored fields by name; those of its bases too. A field left out keeps its default. "
      "Vectors and colours are arrays of numbers, a quaternion the array of its Euler angles, an "
      "enumeration the name of a value, and a record an object of its fields. `{{\"asset\": "
      "\"path\"}}` is a file under the app's folder or in the same bundle, and `{{\"object\": "
      "\"A/B\"}}` an object of the same file, by its path from the file's root, or its component "
      "of the field's type. An unknown type or field, a wrong value or a missing reference is an "
      "error that names the file and the place.\n\n"
      "## <a id=\"needs\"></a>What a game's first scene needs\n\n"
      "The boot component, `Tessark.GameMgr`, finds these by name as the game starts, and stops "
      "with an error that names what is missing:\n\n"
      "- `CanvasUI`, an object with an `Engine.UI.Canvas` and an `Engine.UI.CanvasScaler`: the "
      "canvas of the game's UI, fitted to the screen (\"the scene has no object CanvasUI with a "
      "canvas scaler\");\n"
      "- `GameMgr`, the object with the boot component, whose `app_config` names the app's "
      "configuration, with a child `CanvasUIWorld`, where UI that follows the world goes "
      "(\"GameMgr "
      "has no child CanvasUIWorld\");\n"
      "- `GameMgr/CanvasCombat/lv_effect`, where the effect manager puts 2D effects;\n"
      "- a camera tagged `MainCamera`, through which the game's world is drawn; and `CameraUI`, an "
      "object with a camera, only where the game places UI at world points.\n\n"
      "## <a id=\"example\"></a>An example\n\n"
      "```json\n{}\n```\n",
      kExampleScene);
  std::map<std::string, std::vector<const Type*>> components;
  std::vector<const Type*> records;
  for (const Type* type : Types::All()) {
    if (!IsListed(*type)) continue;
    if (IsComponent(*type)) {
      components[Folder(*type)].push_back(type);
    } else {
      records.push_back(type);
    }
  }
  ForEachFolder(components, [&](std::string_view folder, const std::vector<const Type*>& types) {
    out += fmt::format("\n## Components of {}\n", folder);
    for (const Type* type : types) WriteComponent(out, *type);
  });
  std::ranges::sort(records, {}, &Type::name);
  out +=
      "\n## Records and assets\n\nWhat a field of their type takes, as an object of these "
      "fields, or for an asset also as `{\"asset\": \"path\"}`.\n";
  for (const Type* type : records) WriteComponent(out, *type);
  return out;
}

void ReferenceWriter::WriteComponent(std::string& out, const Type& type) const {
  WriteHeading(out, type);
  // The fields of bases that have no section of their own are in this one.
  const Type* listed = type.base;
  while (listed && !(IsListed(*listed) && !listed->AuthoredFields().empty())) listed = listed->base;
  std::vector<std::string> about;
  if (listed) {
    about.push_back(fmt::format("the fields of [{}](#{}) too", listed->name, Anchor(*listed)));
  }
  if (type.table != Type::Table::kNone && type.table != Type::Table::kMembersOnly) {
    about.push_back(fmt::format("[its class table](reference.md#{})", Anchor(type)));
  } else {
    about.push_back("no class table");
  }
  out += fmt::format("Takes {}.\n", fmt::join(about, "; "));
  const std::map<std::string, std::string> defaults = Defaults(type, notes_);
  std::string rows;
  for (const Field* field : type.AuthoredFields()) {
    if (listed && listed->IsA(*field->owner)) continue;
    const auto found = defaults.find(field->name);
    rows += fmt::format("| <a id=\"{}\"></a>{} | {} | {} | {} |\n", Anchor(type, field->name),
                        Code(field->name), Name(*field->type, false, "reference.md"),
                        found == defaults.end() || found->second.empty() ? "" : Code(found->second),
                        Cell(notes_.FindMember(type, field->name).sentence));
  }
  if (!rows.empty()) out += "\n| Field | Type | Default | Holds |\n|---|---|---|---|\n" + rows;
  WriteReceivers(out, type);
}

void ReferenceWriter::WriteReceivers(std::string& out, const Type& type) const {
  if (!IsComponent(type)) return;
  // What `FindReceiver` of a message picks: a method of the object with no parameter, or one.
  std::vector<std::string> receivers;
  for (const Method& method : type.methods) {
    if (method.name.starts_with("__")) continue;
    const SourceNotes::MemberNote& note = notes_.FindMember(type, method.name);
    for (size_t i = 0; i < method.overloads.size(); ++i) {
      const Overload& overload = method.overloads[i];
      if (overload.is_static || overload.parameters.size() > 1) continue;
      std::string parameter;
      if (!overload.parameters.empty()) {
        parameter = Name(*overload.parameters[0], true, "reference.md");
        const bool named = i < note.parameters.size() && note.parameters[i].size() == 1 &&
                           !note.parameters[i][0].empty();
        if (named) parameter = fmt::format("{}: {}", note.parameters[i][0], parameter);
      }
      receivers.push_back(fmt::format("`{}`({})", method.name, parameter));
    }
  }
  if (receivers.empty()) return;
  out += fmt::format("\nReceives, as an authored call's `method` or a message by name: {}.\n",
                     fmt::join(receivers, ", "));
}

}  // namespace Tessark
