#include "core/binding/script_helpers.h"

#include <charconv>

#include "core/binding/delegate_factory.h"

namespace Tessark {
namespace {

/// Fills in "{n}"; anything else in braces stays as it is.
std::string Format(std::string_view text, const std::vector<std::string>& arguments) {
  std::string result;
  for (size_t open; (open = text.find('{')) != text.npos;) {
    size_t index = arguments.size();
    const char* end = std::from_chars(text.data() + open + 1, text.data() + text.size(), index).ptr;
    const size_t close = end - text.data();
    const bool is_placeholder = index < arguments.size() && text.substr(close).starts_with('}');
    result.append(text.substr(0, open)).append(is_placeholder ? arguments[index] : "{");
    text.remove_prefix((is_placeholder ? close : open) + 1);
  }
  return result.append(text);
}

template <LogType kType>
void WriteLine(std::string_view text, const Rest<std::string>& arguments) {
  Log::Write(kType, Format(text, arguments));
}

const Type& Named(std::string_view name) {
  const Type* type = Types::Find(name);
  if (!type) throw Error("no class is named {}", name);
  return *type;
}

Ref<Component> GetComponent(SceneObject& object, std::string_view type_name) {
  return object.GetComponent(Named(type_name));
}

std::vector<Ref<Component>> GetComponentsInChildren(SceneObject& object,
                                                    std::string_view type_name) {
  return object.GetComponentsInChildren(Named(type_name), false);
}

Ref<Component> GetComponentInChildren(SceneObject& object, std::string_view type_name) {
  const std::vector<Ref<Component>> found = GetComponentsInChildren(object, type_name);
  return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Transform>> GetAllChild(SceneObject& object) {
  const auto children = object.transform().children();
  return {children.begin(), children.end()};
}

void Dispose(HostObject& object) {
  const Method* method = object.GetType().FindMethod("Dispose");
  if (!method || !(method->access & kScripted) || !method->overloads.front().parameters.empty()) {
    throw Error("{} has nothing to dispose of", object.GetType().name);
  }
  method->overloads.front().call(&object, nullptr);
}

}  // namespace

void Debugger::Declare(Class<Debugger>& c) {
  c.Name("Debugger").StaticTable();
  /// Writes a plain line to the log: the first text, with "{0}", "{1}" and so on replaced by the
  /// texts that follow it; other braces stay as they are.
  c.Method<&WriteLine<LogType::kLog>>("Log");
  /// As `Log`, as a warning.
  c.Method<&WriteLine<LogType::kWarning>>("LogWarning");
  /// As `Log`, as an error.
  c.Method<&WriteLine<LogType::kError>>("LogError");
}

void LuaHelper::Declare(Class<LuaHelper>& c) {
  c.Name("LuaHelper").StaticTable();
  /// The class of that dotted name, as `GetClassType` gives it; raises an error when no class has
  /// it.
  c.Method<&Named>("GetType");
  /// The object's first component of the class of that dotted name, or nil.
  c.Method<&GetComponent>("GetComponent");
  /// The first component of the class of that dotted name on the object or an active object below
  /// it, or nil.
  c.Method<&GetComponentInChildren>("GetComponentInChildren");
  /// The components of the class of that dotted name on the object and the active objects below it,
  /// as an array, the object's own first.
  c.Method<&GetComponentsInChildren>("GetComponentsInChildren");
  /// The transforms of the object's direct children, in order, as an array.
  c.Method<&GetAllChild>("GetAllChild");
  c.Method<&DelegateFactory::Wrap<EventAction>>("Action");
}

void Declare(Enum<LuaEnumType>& e) {
  e.Name("LuaEnumType");
  e.Value("Nil", LuaEnumType::kNil);
  e.Value("Boolean", LuaEnumType::kBoolean);
  e.Value("LightUserdata", LuaEnumType::kLightUserdata);
  e.Value("Number", LuaEnumType::kNumber);
  e.Value("String", LuaEnumType::kString);
  e.Value("Table", LuaEnumType::kTable);
  e.Value("Function", LuaEnumType::kFunction);
  e.Value("Userdata", LuaEnumType::kUserdata);
  e.Value("Thread", LuaEnumType::kThread);
}

bool TextObject::Equals(const HostObject& other) const {
  const auto* text = As<TextObject>(&other);
  return text && text->text_ == text_;
}

void TextObject::Declare(Class<TextObject>& c) {
  c.Name("Runtime.String").Base<HostObject>();
  c.Constructor<std::string>();
  /// The text's length in bytes.
  c.Property("Length", [](TextObject& self) { return self.text_.size(); });
}

void Disposable::Declare(Class<Disposable>& c) {
  c.Name("Runtime.Disposable");
  /// Runs the object's own `Dispose`; raises an error when its class has none for scripts.
  c.Method<&Dispose>("Dispose");
}

}  // namespace Tessark
