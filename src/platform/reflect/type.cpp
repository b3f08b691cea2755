/*
 * Holds the declarations of classes and enumerations and answers lookups on them. `New` makes a
 * declaration and keeps it, `AddField` and `AddOverload` fill it, and `Types::Add` enters it under
 * its name, which must be set by then. Member lookups walk from the type up through its bases.
 */
#include "platform/reflect/type.h"

#include <algorithm>
#include <map>

#include "platform/reflect/class.h"

namespace Engine {
namespace {

struct Registry {
  // Owns the types; the containers below hold bare pointers, and only to types passed to
  // `Types::Add`.
  std::vector<Shared<Type>> declared;
  std::vector<const Type*> in_order;
  std::map<std::string, const Type*, std::less<>> by_name;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

template <class Member>
const Member* FindMember(const Type* type, std::deque<Member> Type::*members,
                         std::string_view name) {
  for (; type; type = type->base) {
    // The search starts at the most derived type, so a member declared again hides the base's.
    const auto found = std::ranges::find(type->*members, name, &Member::name);
    if (found != (type->*members).end()) return &*found;
  }
  return nullptr;
}

}  // namespace

Type& Type::New(const Type*& slot) {
  const Shared<Type> type(std::make_shared<Type>());
  slot = type.get();
  type->id = TheRegistry().declared.size();
  TheRegistry().declared.push_back(type);
  type->SetType(TypeOf<Type>());
  return *type;
}

std::string_view Type::ShortName() const {
  // In "Engine.UI.Text" the last point is at 9, which leaves "Text". Without a point, `npos` + 1
  // wraps to 0 and the whole name is kept.
  return std::string_view(name).substr(name.rfind('.') + 1);
}

const Field* Type::FindField(std::string_view field_name) const {
  return FindMember(this, &Type::fields, field_name);
}

const Method* Type::FindMethod(std::string_view method_name) const {
  return FindMember(this, &Type::methods, method_name);
}

const std::vector<const Field*>& Type::AuthoredFields() const {
  // An empty list counts as not built, so a type without authored fields goes through its bases on
  // each call.
  if (!authored_.empty()) return authored_;
  if (base) authored_ = base->AuthoredFields();
  for (const Field& field : fields) {
    // A field declared again takes the place of the base's.
    std::erase_if(authored_, [&](const Field* other) { return other->name == field.name; });
    // The base's entry is gone even when the new field is not authored, so declaring a field again
    // can take it off the list.
    if (field.access & kAuthored) authored_.push_back(&field);
  }
  return authored_;
}

std::unique_ptr<HostObject> Type::Create() const {
  if (!create) throw Error("{} cannot be created", name);
  std::unique_ptr<HostObject> object = create();
  object->SetType(*this);
  return object;
}

Shared<HostObject> Type::CreateShared() const { return Shared<HostObject>(Create()); }

void Type::AddField(Field field) {
  // A static or read-only field cannot be filled in per instance, so it loses authored access and
  // keeps the scripted bit: 3 becomes 1.
  if (field.is_static || !field.set) field.access = static_cast<Access>(field.access & ~kAuthored);
  field.owner = this;
  fields.push_back(std::move(field));
  authored_.clear();
}

void Type::AddOverload(std::string_view method_name, Access access, Overload overload) {
  const auto found = std::ranges::find(methods, method_name, &Method::name);
  // The first overload sets the method's access; `access` is ignored for later ones.
  Method& method = found != methods.end()
                       ? *found
                       : methods.emplace_back(Method{std::string(method_name), this, access, {}});
  method.overloads.push_back(overload);
}

void Type::Declare(Class<Type>& c) {
  c.Name("Runtime.Type").Base<HostObject>();
  c.Property<&Type::ShortName>("name");
  c.Property<&Type::ToString>("full_name");
  /// The class it derives from; nil for the root.
  c.Property("base_type", [](Type& self) { return self.base ? Value(*self.base) : Value(); });
  c.Method<&Type::IsA>("IsA");
  /// The declaration with the full name `name`, such as "Engine.Transform"; nil when none has it.
  c.Static("Find", [](std::string_view name) {
    const Type* type = Types::Find(name);
    return type ? Value(*type) : Value();
  });
}

namespace Types {

void Add(const Type& type) {
  // `emplace` leaves an existing entry alone, so the same type passes without effect and another
  // type of that name throws.
  const auto [entry, is_new] = TheRegistry().by_name.emplace(type.name, &type);
  if (entry->second != &type) throw Error("two classes are named {}", type.name);
  if (is_new) TheRegistry().in_order.push_back(&type);
}

const Type* Find(std::string_view name) {
  const auto found = TheRegistry().by_name.find(name);
  return found == TheRegistry().by_name.end() ? nullptr : found->second;
}

const std::vector<const Type*>& All() { return TheRegistry().in_order; }

}  // namespace Types
}  // namespace Engine
