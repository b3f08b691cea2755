#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/value.h"

namespace Engine {

class AssetSource;

/// What a parameter, a result or a field takes; tells a reader how to make its `Value`.
struct ValueType {
  enum Form : uint8_t {
    kAny,
    /// A boolean, a number, a text or a maths value: `kind` says which.
    kPlain,
    kEnum,
    /// A host object of `type`, or a record of that type in its box.
    kObject,
    /// A list or an array of `element`.
    kSequence,
    /// From `key` to `element`.
    kDictionary,
    /// As a parameter, all the remaining arguments; as a result, several results.
    kSeveral,
  };

  Form form = kAny;
  ValueKind kind = ValueKind::kNone;
  /// Whether none is an acceptable argument.
  bool optional = false;
  const Type& (*type)() = nullptr;
  const ValueType* element = nullptr;
  const ValueType* key = nullptr;
  /// For an integer, whether it holds the number.
  bool (*holds_number)(double) = nullptr;
};

/// Who reaches a member. Messages by name and the fallback metatable reach them all.
enum Access : uint8_t {
  kHidden = 0,
  kScripted = 1,
  /// Read from scene files, and copied with a template.
  kAuthored = 2,
  kScriptedAndAuthored = kScripted | kAuthored,
};

/// Runs a member. `self` is of the declaring class, or null for a static member; `arguments` has
/// one value per parameter.
using Thunk = Value (*)(HostObject* self, const Value* arguments);

/// An argument or a result that passes without a `Value`: a number, a boolean, or an object that
/// the caller has checked to be alive and of the declared class (null for none).
union Word {
  double number;
  bool boolean;
  HostObject* object;
};

/// Runs a member whose parameters and result all pass as a `Word`, which spares the common simple
/// members the cost of building values. `arguments` has one word per parameter.
using WordThunk = void (*)(HostObject* self, const Word* arguments, Word* result);

struct Field {
  std::string name;
  const Type* owner;
  const ValueType* type;
  Access access;
  bool is_static;
  Thunk get;
  /// Null when the field is read-only.
  Thunk set;
  /// The same by words; null where the field's type does not pass as a `Word`.
  WordThunk get_word = nullptr;
  WordThunk set_word = nullptr;
};

struct Overload {
  static constexpr size_t kMaxParameters = 12;

  std::span<const ValueType* const> parameters;
  /// Null when there is no result.
  const ValueType* result;
  bool is_static;
  Thunk call;
  /// The same by words; null unless every parameter and the result pass as a `Word`.
  WordThunk call_by_words = nullptr;
  /// Whether an instance member also answers for an object that is gone, as null `self`.
  bool answers_when_gone = false;
};

struct Method {
  std::string name;
  const Type* owner;
  Access access;
  std::vector<Overload> overloads;
};

/// The declaration of a class or an enumeration. Script bindings, scene files, template copies and
/// messages by name all read it; `Class` and `Enum` fill it in.
class Type : public HostObject {
 public:
  /// `kMembersOnly`: no table, but objects that reach the scripts have the scripted members.
  enum class Table : uint8_t { kClass, kStatic, kEnum, kMembersOnly, kNone };
  using FileLoader = Shared<HostObject> (*)(AssetSource& source, const std::string& path);

  /// The dotted name that scripts and scene files use.
  std::string name;
  const Type* base = nullptr;
  /// The kind of table that scripts get.
  Table table = Table::kClass;

  std::deque<Field> fields;
  std::deque<Method> methods;
  Method constructors{"New", this, kScripted, {}};

  /// Makes an instance with its defaults; null when there is no public way to.
  std::unique_ptr<HostObject> (*create)() = nullptr;

  /// The values of an enumeration by name, each boxed once.
  std::vector<std::pair<std::string, Value>> enumMap;

  /// Set for a record that scripts get as a value of their own library.
  std::string script_value_name;

  /// Set for an asset with a file format of its own.
  FileLoader load = nullptr;
  std::vector<std::string> extensions;

  /// Counts up from 0 in the order of declaration.
  size_t id = 0;

  /// The C++ class as the compiler names it at run time (`typeid`), for tools that find its source.
  const char* native_name = "";

  /// A new, empty declaration that lives as long as the program. `slot` is set before anything
  /// else, since the declarations of `Type` and `HostObject` need each other.
  static Type& New(const Type*& slot);

  /// Whether this is `other` or derives from it.
  bool IsA(const Type& other) const {
    const Type* type = this;
    while (type && type != &other) type = type->base;
    return type != nullptr;
  }

  /// The name after its last point.
  std::string_view ShortName() const;

  /// These look in the bases too.
  const Field* FindField(std::string_view field_name) const;
  const Method* FindMethod(std::string_view method_name) const;

  /// The authored fields, those of the bases first.
  const std::vector<const Field*>& AuthoredFields() const;

  /// An instance with its defaults; throws when the class has no public way to make one.
  std::unique_ptr<HostObject> Create() const;
  Shared<HostObject> CreateShared() const;

  void AddField(Field field);
  void AddOverload(std::string_view method_name, Access access, Overload overload);

  /// The full name, such as "Engine.UI.Text".
  std::string ToString() const override { return name; }

  static void Declare(Class<Type>& c);

 private:
  mutable std::vector<const Field*> authored_;
};

/// `object` as a `T`, or null. `T` may also be an interface.
template <class T>
T* As(HostObject* object) {
  if constexpr (requires(Class<T> & c) { T::Declare(c); }) {
    return object && object->GetType().IsA(TypeOf<T>()) ? static_cast<T*>(object) : nullptr;
  } else {
    return dynamic_cast<T*>(object);
  }
}

template <class T>
const T* As(const HostObject* object) {
  return As<T>(const_cast<HostObject*>(object));
}

/// `object` as a `T` with the same owners, or null.
template <class T, class U>
Shared<T> As(const Shared<U>& object) {
  T* cast = As<T>(static_cast<HostObject*>(object.get()));
  return cast ? Shared<T>(std::shared_ptr<T>(object, cast)) : nullptr;
}

/// The classes and enumerations that can be named: by scripts, in scene files and in messages.
namespace Types {

/// Adding a type again does nothing.
void Add(const Type& type);
const Type* Find(std::string_view name);
const std::vector<const Type*>& All();

}  // namespace Types

template <class T>
void Register() {
  Types::Add(TypeOf<T>());
}

}  // namespace Engine
