#include "core/binding/entries.h"

#include <array>
#include <memory>

#include "core/binding/boundary.h"
#include "core/binding/push.h"
#include "core/binding/read.h"
#include "core/binding/userdata.h"
#include "core/binding/words.h"
#include "platform/base/text.h"

namespace Tessark::Entries {
namespace {

template <class T>
const T& Declaration(lua_State* L) {
  return *static_cast<const T*>(lua_touserdata(L, lua_upvalueindex(1)));
}

/// The arguments of one call, on the stack. Only as many are constructed as there are.
class Arguments {
 public:
  Arguments() {}
  Arguments(const Arguments&) = delete;
  Arguments& operator=(const Arguments&) = delete;
  ~Arguments() { std::destroy_n(values_, count_); }

  void Read(lua_State* L, int first, const Overload& overload) {
    for (const ValueType* parameter : overload.parameters) {
      new (values_ + count_) Value(GetArgument(L, first + count_, *parameter));
      ++count_;
    }
  }

  const Value* data() const { return values_; }

 private:
  union {
    Value values_[Overload::kMaxParameters];
  };
  int count_ = 0;
};

int FirstArgument(const Overload& overload) { return overload.is_static ? 1 : 2; }

bool IsVariadic(const Overload& overload) {
  return !overload.parameters.empty() && overload.parameters.back()->form == ValueType::kSeveral;
}

[[gnu::always_inline]] inline bool Takes(const Overload& overload, int count) {
  const int declared = FirstArgument(overload) - 1 + static_cast<int>(overload.parameters.size());
  return count == declared || (count >= declared - 1 && IsVariadic(overload));
}

bool CheckTypes(lua_State* L, const Overload& overload) {
  for (int position = FirstArgument(overload); position <= lua_gettop(L); ++position) {
    const size_t index = position - FirstArgument(overload);
    const ValueType* type = overload.parameters[std::min(index, overload.parameters.size() - 1)];
    if (type->form == ValueType::kSeveral) type = type->element;
    if (!CheckType(L, *type, position)) return false;
  }
  return true;
}

/// By the number of arguments and, where that leaves several, by their types.
const Overload& ChooseOverload(lua_State* L, const Method& method) {
  const auto takes_these = [count = lua_gettop(L)](const Overload& o) { return Takes(o, count); };
  const bool ambiguous = std::ranges::count_if(method.overloads, takes_these) > 1;
  for (const Overload& overload : method.overloads) {
    if (takes_these(overload) && (!ambiguous || CheckTypes(L, overload))) return overload;
  }
  throw Error("invalid arguments to method: {}.{}", method.owner->name, method.name);
}

std::string EntryName(const Type& owner, const std::string& member) {
  return ReplaceAll(owner.name, ".", "_") + "." + member;
}

[[noreturn]] void ThrowWrongSelf(const HostObject* self, const Type& owner) {
  throw ArgumentError(1, owner.name, self ? self->GetType().ShortName() : "nil");
}

/// The object that an instance method runs on; null for one that is gone, where the method
/// answers for that too.
[[gnu::always_inline]] inline HostObject* Self(lua_State* L, const Overload& overload,
                                               const Type& owner) {
  HostObject* self = PeekObject(L, 1);
  if (Fits(self, owner) || (overload.answers_when_gone && !self && Userdata::At(L, 1))) {
    return self;
  }
  ThrowWrongSelf(self, owner);
}

/// The fast lane: runs a member of a simple shape without building values. False, with nothing
/// run, when an argument needs the general reading, which then also words any error.
[[gnu::always_inline]] inline bool RunByWords(lua_State* L, const Overload& overload,
                                              HostObject* self, int& results) {
  const int first = FirstArgument(overload);
  std::array<Word, Overload::kMaxParameters> arguments;
  for (size_t i = 0; i < overload.parameters.size(); ++i) {
    if (!GetWord(L, first + static_cast<int>(i), *overload.parameters[i], arguments[i])) {
      return false;
    }
  }
  Word result;
  overload.call_by_words(self, arguments.data(), &result);
  results = overload.result ? PushWord(L, result, *overload.result) : 0;
  return true;
}

/// Out of line, so that the values' room is only made for the members that need it.
[[gnu::noinline]] int RunByValues(lua_State* L, const Method& method, const Overload& overload,
                                  HostObject* self) {
  Arguments arguments;
  try {
    arguments.Read(L, FirstArgument(overload), overload);
  } catch (const NotAnArray& wrong) {
    throw Error("invalid arguments to method: {}, {}", EntryName(*method.owner, method.name),
                wrong.what());
  }
  const Value result = overload.call(self, arguments.data());
  return overload.result ? Push(L, result, *overload.result) : 0;
}

/// A number that an integer parameter cannot hold, placed at its argument, by either road; the
/// member's own failure of the kind stays as it is.
[[noreturn, gnu::noinline]] void PlaceNotAnInteger(lua_State* L, const Overload& overload,
                                                   const NotAnInteger& wrong) {
  const int first = FirstArgument(overload);
  for (size_t i = 0; i < overload.parameters.size(); ++i) {
    const auto holds = overload.parameters[i]->holds_number;
    const int position = first + static_cast<int>(i);
    if (double number; holds && ReadNumber(L, position, number) && !holds(number)) {
      throw ArgumentError(position, wrong);
    }
  }
  throw wrong;
}

/// Runs the overload that the call has chosen, whose number of arguments is checked. Its object
/// is held until the results are pushed, since reading the arguments, the member and pushing what
/// it gives can all run scripts.
[[gnu::always_inline]] inline int Run(lua_State* L, const Method& method,
                                      const Overload& overload) {
  HostObject* self = overload.is_static ? nullptr : Self(L, overload, *method.owner);
  return WhileHeld(self, [&] {
    try {
      // First, since this is how most calls run.
      if (int results; overload.call_by_words && RunByWords(L, overload, self, results)) {
        return results;
      }
      return RunByValues(L, method, overload, self);
    } catch (const NotAnInteger& wrong) {
      PlaceNotAnInteger(L, overload, wrong);
    }
  });
}

/// Where the new-index handler gives a setter its value: it calls it with (object, nil, value).
constexpr int kValue = 3;

[[noreturn]] void ThrowNoOwner(lua_State* L, const Field& field, HostObject* self) {
  if (self) ThrowWrongSelf(self, *field.owner);
  if (lua_istable(L, 1)) throw Error("unknown member name {}", field.name);
  throw Error("attempt to index {} on a nil value", field.name);
}

/// The object whose field is read or written; null for a static field.
[[gnu::always_inline]] inline HostObject* Owner(lua_State* L, const Field& field) {
  if (field.is_static) return nullptr;
  HostObject* self = PeekObject(L, 1);
  if (!Fits(self, *field.owner)) ThrowNoOwner(L, field, self);
  return self;
}

// The entries' bodies, which may throw; each is wrapped in the boundary at the end of the file.
namespace Body {

int CallMethod(lua_State* L) {
  const auto& method = Declaration<Method>(L);
  const bool overloaded = method.overloads.size() > 1;
  const Overload& overload = overloaded ? ChooseOverload(L, method) : method.overloads.front();
  if (!overloaded && !Takes(overload, lua_gettop(L))) {
    throw Error("no overload for method '{}' takes '{}' arguments",
                EntryName(*method.owner, method.name), lua_gettop(L));
  }
  return Run(L, method, overload);
}

int Construct(lua_State* L) {
  const auto& method = Declaration<Method>(L);
  if (method.overloads.empty()) {
    throw Error("{} class does not have a constructor function", method.owner->name);
  }
  return Run(L, method, ChooseOverload(L, method));
}

// A vector, a quaternion or a colour is made and taken apart by the handlers, which call the
// scripts' functions from Lua: entering Lua from here costs more than the rest of the access.

// Both hold their object as a method does, with their bodies in line: for a simple field a call
// costs as much as the access.

int GetField(lua_State* L) {
  const auto& field = Declaration<Field>(L);
  HostObject* self = Owner(L, field);
  return WhileHeld(
      self, [&]() __attribute__((always_inline)) {
        if (field.get_word) {
          Word word;
          field.get_word(self, nullptr, &word);
          return PushWord(L, word, *field.type);
        }
        const Value value = field.get(self, nullptr);
        if (IsMadeFromNumbers(*field.type)) return 1 + PushMakerAndNumbers(L, value);
        return Push(L, value, *field.type);
      });
}

int SetField(lua_State* L) {
  // For a field made from numbers, the new-index handler gives the results of the scripts' "Get"
  // for the value after it.
  constexpr int kTakenApart = 4;
  const auto& field = Declaration<Field>(L);
  HostObject* self = Owner(L, field);
  return WhileHeld(
      self, [&]() __attribute__((always_inline)) {
        if (Word value; field.set_word && GetWord(L, kValue, *field.type, value)) {
          field.set_word(self, &value, nullptr);
          return 0;
        }
        const bool taken_apart = IsMadeFromNumbers(*field.type) && lua_gettop(L) >= kTakenApart;
        try {
          const Value value = taken_apart ? GetTakenApart(L, kValue, kTakenApart, *field.type)
                                          : GetFieldValue(L, kValue, *field.type);
          field.set(self, &value);
        } catch (const NotAnArray&) {
          throw ArgumentError(kValue, "array", luaL_typename(L, kValue));
        }
        return 0;
      });
}

int GetClassType(lua_State* L) {
  PushVarObject(L, Value(Declaration<Type>(L)));
  return 1;
}

int ToString(lua_State* L) {
  const HostObject* object = PeekObject(L, 1);
  const std::string text = object ? object->ToString() : "Table: " + Declaration<Type>(L).name;
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

int IntToEnum(lua_State* L) {
  const Value value = EnumToValue(Declaration<Type>(L), ToInt(lua_tonumber(L, 1)));
  PushVarObject(L, value);
  return 1;
}

int GetEnumValue(lua_State* L) {
  PushVarObject(L, Value(Declaration<HostObject>(L)));
  return 1;
}

int Equals(lua_State* L) {
  if (lua_gettop(L) != 2) {
    throw Error("no overload for method '__eq' takes '{}' arguments", lua_gettop(L));
  }
  // Class tables have this entry too, and are not all alike for holding no object.
  if (lua_istable(L, 1) || lua_istable(L, 2)) {
    lua_pushboolean(L, lua_rawequal(L, 1, 2));
    return 1;
  }
  // As in the engine, objects that are gone are all alike, and like nil.
  const Value a = GetLuaObject(L, 1);
  const Value b = GetLuaObject(L, 2);
  lua_pushboolean(L, a == b || (a.IsNone() && b.IsNone()));
  return 1;
}

int ReadArray(lua_State* L) {
  const auto* array = As<AnyArray>(PeekObject(L, 1));
  if (!array) throw Error("trying to index an invalid Array reference");
  if (lua_type(L, 2) != LUA_TNUMBER) {
    if (lua_type(L, 2) != LUA_TSTRING || lua_tostring(L, 2) != std::string_view("Length")) return 0;
    lua_pushnumber(L, array->Count());
    return 1;
  }
  const double index = std::trunc(lua_tonumber(L, 2));
  if (!(index >= 0 && index < array->Count())) {
    throw Error("array index out of bounds: {} {}", index, array->Count());
  }
  const Value item = array->Get(ToInt(index));
  if (item.IsNone()) throw Error("array index {} is null", ToInt(index));
  PushVarObject(L, item);
  return 1;
}

int WriteArray(lua_State* L) {
  const Value held = GetLuaObject(L, 1);
  auto* array = As<AnyArray>(held.object());
  if (!array) throw Error("trying to index and invalid object reference");
  const int index = ToInt(GetNumber(L, 2));
  if (!CheckType(L, array->element_type(), 3)) {
    throw Error("trying to set object type is not correct");
  }
  array->Set(index, GetArgument(L, 3, array->element_type()));
  return 0;
}

}  // namespace Body

// What the argument errors of the entries name.
Member MethodName(lua_State* L) { return {Declaration<Method>(L).name.c_str()}; }
Member FieldName(lua_State* L) { return {Declaration<Field>(L).name.c_str()}; }
Member AssignedField(lua_State* L) {
  const Field& field = Declaration<Field>(L);
  return {field.name.c_str(), kValue, field.type};
}

}  // namespace

// Beside the bodies, so that each entry and its body become one function: for a simple member the
// call between them would cost as much as the member's own work.
int CallMethod(lua_State* L) { return Boundary<Body::CallMethod, MethodName>(L); }
int Construct(lua_State* L) { return Boundary<Body::Construct, MethodName>(L); }
int GetField(lua_State* L) { return Boundary<Body::GetField, FieldName>(L); }
int SetField(lua_State* L) { return Boundary<Body::SetField, AssignedField>(L); }
int GetClassType(lua_State* L) { return Boundary<Body::GetClassType>(L); }
int ToString(lua_State* L) { return Boundary<Body::ToString>(L); }
int IntToEnum(lua_State* L) { return Boundary<Body::IntToEnum>(L); }
int GetEnumValue(lua_State* L) { return Boundary<Body::GetEnumValue>(L); }
int Equals(lua_State* L) { return Boundary<Body::Equals>(L); }
int ReadArray(lua_State* L) { return Boundary<Body::ReadArray>(L); }
int WriteArray(lua_State* L) { return Boundary<Body::WriteArray>(L); }

int ReleaseObject(lua_State* L) {
  const Userdata* data = Userdata::At(L, 1);
  if (data && data->tag == Userdata::kShared) LuaState::From(L).objects.Remove(data->key);
  return 0;
}

}  // namespace Tessark::Entries
