#include "core/binding/read.h"

#include <array>

#include "core/binding/boundary.h"
#include "core/binding/takes_nil.h"
#include "core/binding/userdata.h"
#include "core/lua/lua_string_buffer.h"
#include "core/lua/lua_table.h"
#include "core/lua/protected_call.h"
#include "platform/reflect/enum_value.h"

namespace Tessark {
namespace {

[[noreturn]] void ThrowTypeError(lua_State* L, int position, std::string_view expected) {
  throw ArgumentError(position, expected, luaL_typename(L, position));
}

std::string_view TextAt(lua_State* L, int position) {
  size_t size = 0;
  const char* text = lua_tolstring(L, position, &size);
  return {text, size};
}

using Numbers = std::array<float, 6>;

[[noreturn, gnu::noinline]] void ThrowUnpackError(lua_State* L, int position, ValueKind kind) {
  if (!lua_istable(L, position)) ThrowTypeError(L, position, KindName(kind));
  throw LuaScriptError("{}", LuaState::PopErrorText(L));
}

/// Reads the `count` numbers from `first` on that the scripts' "Get" gave for the value at
/// `position`.
Numbers ReadNumbers(lua_State* L, int first, int count, int position, ValueKind kind) {
  Numbers numbers{};
  for (int i = 0; i < count; ++i) {
    double number;
    if (!ReadNumber(L, first + i, number)) ThrowTypeError(L, position, KindName(kind));
    numbers[i] = static_cast<float>(number);
  }
  return numbers;
}

/// Has the scripts' "Get" function take a value of theirs apart into `count` numbers. When
/// `status` is not 0, the caller has made that protected call already, and its results start there.
[[gnu::always_inline]] inline Numbers Unpack(lua_State* L, int position, int status,
                                             ValueLibrary::Function unpack, int count,
                                             ValueKind kind) {
  if (status != 0) {
    if (!lua_toboolean(L, status)) ThrowUnpackError(L, position, kind);
    return ReadNumbers(L, status + 1, count, position, kind);
  }
  LuaState& state = LuaState::From(L);
  state.values.Push(L, unpack);
  lua_pushvalue(L, position);
  if (!state.PCall(L, 1, count, 0)) ThrowUnpackError(L, position, kind);
  const Numbers numbers = ReadNumbers(L, -count, count, position, kind);
  lua_pop(L, count);
  return numbers;
}

Value GetLibraryValue(lua_State* L, int position, ValueKind kind, int status = 0) {
  using enum ValueLibrary::Function;
  const auto unpack = [&](ValueLibrary::Function function, int count) {
    return Unpack(L, position, status, function, count, kind);
  };
  Numbers n;
  switch (kind) {
    case ValueKind::kVector2:
      n = unpack(unpackVec2, 2);
      return Value(Vector2(n[0], n[1]));
    case ValueKind::kVector3:
      n = unpack(unpackVec3, 3);
      return Value(Vector3(n[0], n[1], n[2]));
    case ValueKind::kVector4:
      n = unpack(unpackVec4, 4);
      return Value(Vector4(n[0], n[1], n[2], n[3]));
    case ValueKind::kColor:
      n = unpack(unpackColor, 4);
      return Value(Color{n[0], n[1], n[2], n[3]});
    case ValueKind::kRay:
      n = unpack(unpackRay, 6);
      return Value(Ray{{n[0], n[1], n[2]}, {n[3], n[4], n[5]}});
    case ValueKind::kBounds:
      n = unpack(unpackBounds, 6);
      return Value(Bounds{{n[0], n[1], n[2]}, {n[3], n[4], n[5]}});
    case ValueKind::kQuaternion:
      n = unpack(unpackQuat, 4);
      return Value(Quaternion(n[3], n[0], n[1], n[2]));
    case ValueKind::kNone:
    case ValueKind::kBool:
    case ValueKind::kInteger:
    case ValueKind::kNumber:
    case ValueKind::kText:
    case ValueKind::kObject:
      break;
  }
  ThrowUnexpectedKind(kind);
}

/// The kind that a table's "class" field names; none for an ordinary table.
ValueKind LibraryKindOf(lua_State* L, int position) {
  using enum ValueKind;
  LuaState::From(L).PushField(L, position, "class");
  const std::string_view name = lua_type(L, -1) == LUA_TSTRING ? TextAt(L, -1) : "";
  ValueKind found = kNone;
  for (const ValueKind kind : {kVector3, kVector2, kQuaternion, kColor, kVector4, kRay, kBounds}) {
    if (name == KindName(kind)) found = kind;
  }
  lua_pop(L, 1);
  return found;
}

Value GetPlain(lua_State* L, int position, ValueKind kind) {
  switch (kind) {
    case ValueKind::kInteger:
    case ValueKind::kNumber:
      return Value(GetNumber(L, position));
    case ValueKind::kBool:
      if (bool boolean; ReadBoolean(L, position, boolean)) return Value(boolean);
      ThrowTypeError(L, position, "boolean");
    case ValueKind::kText:
      if (std::optional<std::string> text = GetLuaString(L, position))
        return Value(*std::move(text));
      ThrowTypeError(L, position, "string");
    case ValueKind::kVector2:
    case ValueKind::kVector3:
    case ValueKind::kVector4:
    case ValueKind::kQuaternion:
    case ValueKind::kColor:
    case ValueKind::kRay:
    case ValueKind::kBounds:
      return GetLibraryValue(L, position, kind);
    case ValueKind::kNone:
    case ValueKind::kObject:
      break;
  }
  ThrowUnexpectedKind(kind);
}

/// The Lua type that stands for a host class which is no userdata to the scripts, or LUA_TNONE.
int LuaTypeOf(const Type& type) {
  if (&type == &TypeOf<LuaFunction>()) return LUA_TFUNCTION;
  if (&type == &TypeOf<LuaTable>()) return LUA_TTABLE;
  return &type == &TypeOf<LuaStringBuffer>() ? LUA_TSTRING : LUA_TNONE;
}

Value GetScriptValue(lua_State* L, int position, int lua_kind) {
  if (lua_type(L, position) != lua_kind) ThrowTypeError(L, position, lua_typename(L, lua_kind));
  if (lua_kind == LUA_TFUNCTION) return ToValue(Make<LuaFunction>(L, position));
  if (lua_kind == LUA_TTABLE) return ToValue(Make<LuaTable>(L, position));
  return ToValue(Make<LuaStringBuffer>(TextAt(L, position)));
}

Value GetObject(lua_State* L, int position, const ValueType& declared) {
  const Type& type = declared.type();
  Value value = GetLuaObject(L, position);
  const HostObject* object = value.object();
  if (Fits(object, type)) return value;
  if (LuaTypeOf(type) != LUA_TNONE) return GetScriptValue(L, position, LuaTypeOf(type));
  if (declared.optional && lua_isnil(L, position)) return {};
  throw ArgumentError(position, type.ShortName(), object ? object->GetType().ShortName() : "nil");
}

/// The value that a number, a name or a boxed value gives, checked here so that its error has
/// the argument's place.
Value GetEnum(lua_State* L, int position, const Type& type) {
  const bool is_plain = lua_isstring(L, position);
  const Value value = is_plain ? GetVarObject(L, position) : GetLuaObject(L, position);
  if (!is_plain && value.IsNone()) throw ArgumentError(position, type.ShortName(), "nil");
  try {
    return EnumToValue(type, EnumFromValue(type, value));
  } catch (const Error& wrong) {
    throw ArgumentError(position, wrong);
  }
}

/// A host sequence as it is, or the items of a table up to its first nil.
Value GetSequence(lua_State* L, int position, const ValueType& element) {
  if (As<Sequence>(PeekObject(L, position))) return GetLuaObject(L, position);
  if (!lua_istable(L, position)) throw NotAnArray(position);
  Array<Value> items;
  for (int i = 1; lua_rawgeti(L, position, i), !lua_isnil(L, -1); ++i) {
    try {
      items.Add(GetArgument(L, lua_gettop(L), element));
    } catch (const ArgumentError& wrong) {
      // The item's place on the stack is no argument's.
      throw ArgumentError(position, Error("item {}: {}", i, wrong.what()));
    }
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  return ToValue(items);
}

Value GetRest(lua_State* L, int first, const ValueType& element) {
  Array<Value> items;
  for (int position = first, top = lua_gettop(L); position <= top; ++position) {
    Value item = GetArgument(L, position, element);
    if (item.IsNone()) throw ArgumentError(position, "object", "nil");
    items.Add(std::move(item));
  }
  return ToValue(items);
}

/// Whether a sequence's items are of the declared kind, as far as the two declarations tell.
bool Holds(const Sequence& sequence, const ValueType& element) {
  const ValueType& held = sequence.element_type();
  return held.form == ValueType::kAny || element.form == ValueType::kAny ||
         held.kind == element.kind;
}

bool ObjectSuits(const HostObject* object, const ValueType& type) {
  if (const auto* boxed = As<EnumValue>(object); boxed && type.form == ValueType::kEnum) {
    return &boxed->enumeration == &type.type();
  }
  if (const auto* sequence = As<Sequence>(object); sequence && type.form == ValueType::kSequence) {
    return Holds(*sequence, *type.element);
  }
  return type.type && Fits(object, type.type());
}

}  // namespace

Value GetArgument(lua_State* L, int position, const ValueType& type) {
  // An object's own reading decides what nil gives.
  if (type.form != ValueType::kObject && type.optional && lua_isnil(L, position)) return {};
  switch (type.form) {
    case ValueType::kPlain:
      return GetPlain(L, position, type.kind);
    case ValueType::kEnum:
      return GetEnum(L, position, type.type());
    case ValueType::kSequence:
      return GetSequence(L, position, *type.element);
    case ValueType::kObject:
    case ValueType::kDictionary:
      return GetObject(L, position, type);
    case ValueType::kSeveral:
      return GetRest(L, position, *type.element);
    case ValueType::kAny:
      break;
  }
  return GetVarObject(L, position);
}

bool TakesNil(const ValueType& type) {
  if (type.form != ValueType::kObject) return type.optional;
  return type.optional && LuaTypeOf(type.type()) == LUA_TNONE;
}

Value GetTakenApart(lua_State* L, int position, int status, const ValueType& type) {
  return GetLibraryValue(L, position, type.kind, status);
}

Value GetFieldValue(lua_State* L, int position, const ValueType& type) {
  const bool can_be_empty = type.form != ValueType::kPlain || type.kind == ValueKind::kText;
  // A plain number, boolean or library value, as `GetArgument` would read it.
  if (!can_be_empty && !type.optional) return GetPlain(L, position, type.kind);
  if (can_be_empty && lua_isnil(L, position)) {
    if (type.optional) return {};
    if (type.kind == ValueKind::kText) return Value(std::string());
    if (type.form == ValueType::kSequence) return ToValue(Array<Value>());
    if (type.form == ValueType::kDictionary) return ToValue(Dictionary<Value, Value>());
  }
  return GetArgument(L, position, type);
}

Value GetVarObject(lua_State* L, int position) {
  switch (lua_type(L, position)) {
    case LUA_TBOOLEAN:
      return Value(lua_toboolean(L, position) != 0);
    case LUA_TNUMBER:
      return Value(lua_tonumber(L, position));
    case LUA_TSTRING:
      return Value(std::string(TextAt(L, position)));
    case LUA_TFUNCTION:
      return GetScriptValue(L, position, LUA_TFUNCTION);
    case LUA_TTABLE: {
      const ValueKind kind = LibraryKindOf(L, position);
      return kind == ValueKind::kNone ? GetScriptValue(L, position, LUA_TTABLE)
                                      : GetLibraryValue(L, position, kind);
    }
    default:
      return GetLuaObject(L, position);
  }
}

std::vector<Value> GetVarObjects(lua_State* L, int first) {
  std::vector<Value> values;
  for (int position = first, top = lua_gettop(L); position <= top; ++position) {
    values.push_back(GetVarObject(L, position));
  }
  return values;
}

std::optional<std::string> GetLuaString(lua_State* L, int position) {
  switch (lua_type(L, position)) {
    case LUA_TNONE:
    case LUA_TNIL:
      return std::nullopt;
    case LUA_TBOOLEAN:
      return BoolText(lua_toboolean(L, position));
    case LUA_TNUMBER:
    case LUA_TSTRING:
      return std::string(TextAt(L, position));
    case LUA_TUSERDATA:
      if (const HostObject* object = PeekObject(L, position)) return object->ToString();
      throw ArgumentError(position, "string", "nil");
    default:
      LuaState::From(L).PushField(L, LUA_GLOBALSINDEX, "tostring");
      lua_pushvalue(L, position);
      LuaState::From(L).CallOrThrow(L, 1, 1);
      if (!lua_isstring(L, -1)) ThrowTypeError(L, position, "string");
      std::string text(TextAt(L, -1));
      lua_pop(L, 1);
      return text;
  }
}

double GetNumber(lua_State* L, int position) {
  double number;
  if (!ReadNumber(L, position, number)) ThrowTypeError(L, position, "number");
  return number;
}

bool CheckType(lua_State* L, const ValueType& type, int position) {
  if (type.form == ValueType::kAny) return true;
  const int lua_kind = lua_type(L, position);
  switch (lua_kind) {
    case LUA_TBOOLEAN:
      return type.kind == ValueKind::kBool;
    case LUA_TNUMBER:
      return type.kind == ValueKind::kInteger || type.kind == ValueKind::kNumber;
    case LUA_TSTRING:
      // For an enumeration, a name; reading it tells the names when it is none of them.
      return type.kind == ValueKind::kText || type.form == ValueType::kEnum;
    case LUA_TTABLE:
      if (type.form == ValueType::kSequence) return true;
      if (type.form == ValueType::kPlain) {
        return type.kind != ValueKind::kBounds && type.kind == LibraryKindOf(L, position);
      }
      [[fallthrough]];
    case LUA_TFUNCTION:
      return type.form == ValueType::kObject && LuaTypeOf(type.type()) == lua_kind;
    default:
      return ObjectSuits(PeekObject(L, position), type);
  }
}

}  // namespace Tessark
