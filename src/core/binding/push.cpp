#include "core/binding/push.h"

#include "core/binding/class_binder.h"
#include "core/binding/userdata.h"
#include "core/lua/lua_base.h"
#include "core/lua/lua_string_buffer.h"
#include "core/lua/protected_call.h"
#include "platform/reflect/enum_value.h"

namespace Tessark {
namespace {

void PushText(lua_State* L, std::string_view text) { lua_pushlstring(L, text.data(), text.size()); }

template <size_t N>
int PushMaker(lua_State* L, ValueLibrary::Function pack, const float (&numbers)[N]) {
  LuaState::From(L).values.Push(L, pack);
  for (const float number : numbers) lua_pushnumber(L, number);
  return N;
}

void PushVectorPair(lua_State* L, ValueLibrary::Function pack, const Vector3& a, const Vector3& b) {
  LuaState& state = LuaState::From(L);
  state.values.Push(L, pack);
  PushVarObject(L, Value(a));
  PushVarObject(L, Value(b));
  state.CallOrThrow(L, 2, 1);
}

/// A record that the scripts' library makes from its fields, with enumerations as numbers.
void PushScriptValue(lua_State* L, HostObject& record) {
  LuaState& state = LuaState::From(L);
  const Type& type = record.GetType();
  state.values.Push(L, ValueLibrary::Named(type.script_value_name + ".New"));
  for (const Field& field : type.fields) {
    const Value member = field.get(&record, nullptr);
    const auto* boxed = As<EnumValue>(member.object());
    PushVarObject(L, boxed ? Value(boxed->number) : member);
  }
  state.CallOrThrow(L, static_cast<int>(type.fields.size()), 1);
}

/// Pushes the objects that are not userdata to the scripts.
bool PushAsLuaValue(lua_State* L, HostObject& object) {
  if (const auto* bytes = As<LuaStringBuffer>(&object)) {
    PushText(L, ToText(bytes->buffer));
  } else if (!object.GetType().script_value_name.empty()) {
    PushScriptValue(L, object);
  } else if (const auto* handle = As<LuaBase>(&object)) {
    handle->push(L);
  } else {
    return false;
  }
  return true;
}

/// Pushes a live object; `shared` holds it unless it is reached by its handle.
void PushLiveObject(lua_State* L, HostObject& object, const Shared<HostObject>& shared) {
  LuaState& state = LuaState::From(L);
  const Type& type = object.GetType();
  int metatable = type.id < state.metatables.size() ? state.metatables[type.id] : 0;
  if (metatable == 0) {
    if (PushAsLuaValue(L, object)) return;
    metatable = ClassBinder(L).BindUnlisted(type);
  }

  const Handle handle = object.handle();
  auto* data = static_cast<Userdata*>(lua_newuserdata(L, sizeof(Userdata)));
  *data = shared ? Userdata{Userdata::kShared, state.objects.Add(shared)}
                 : Userdata{Userdata::kInScene, handle};
  lua_rawgeti(L, LUA_REGISTRYINDEX, metatable);
  if (!lua_istable(L, -1)) throw Error("a script has removed the metatable of {}", type.name);
  lua_setmetatable(L, -2);
}

}  // namespace

int PushMakerAndNumbers(lua_State* L, const Value& value) {
  using enum ValueLibrary::Function;
  switch (value.kind()) {
    case ValueKind::kVector2: {
      const auto v = value.Get<Vector2>();
      return PushMaker(L, packVec2, {v.x, v.y});
    }
    case ValueKind::kVector3: {
      const auto v = value.Get<Vector3>();
      return PushMaker(L, packVec3, {v.x, v.y, v.z});
    }
    case ValueKind::kVector4: {
      const auto v = value.Get<Vector4>();
      return PushMaker(L, packVec4, {v.x, v.y, v.z, v.w});
    }
    case ValueKind::kQuaternion: {
      const auto q = value.Get<Quaternion>();
      return PushMaker(L, packQuat, {q.x, q.y, q.z, q.w});
    }
    case ValueKind::kColor: {
      const auto c = value.Get<Color>();
      return PushMaker(L, packColor, {c.r, c.g, c.b, c.a});
    }
    case ValueKind::kNone:
    case ValueKind::kBool:
    case ValueKind::kInteger:
    case ValueKind::kNumber:
    case ValueKind::kRay:
    case ValueKind::kBounds:
    case ValueKind::kText:
    case ValueKind::kObject:
      break;
  }
  ThrowUnexpectedKind(value.kind());
}

void PushVarObject(lua_State* L, const Value& value) {
  switch (value.kind()) {
    case ValueKind::kNone:
      return lua_pushnil(L);
    case ValueKind::kBool:
      return lua_pushboolean(L, value.Get<bool>());
    case ValueKind::kInteger:
    case ValueKind::kNumber:
      return lua_pushnumber(L, value.number());
    case ValueKind::kText:
      return PushText(L, value.text());
    case ValueKind::kVector2:
    case ValueKind::kVector3:
    case ValueKind::kVector4:
    case ValueKind::kQuaternion:
    case ValueKind::kColor:
      return LuaState::From(L).CallOrThrow(L, PushMakerAndNumbers(L, value), 1);
    case ValueKind::kRay: {
      const auto ray = value.Get<Ray>();
      return PushVectorPair(L, ValueLibrary::packRay, ray.direction, ray.origin);
    }
    case ValueKind::kBounds:
      return PushObject(L, Box(value.Get<Bounds>()).object());
    case ValueKind::kObject:
      return PushObject(L, value.object());
  }
}

int Push(lua_State* L, const Value& value, const ValueType& type) {
  if (type.form == ValueType::kSeveral) {
    const Sequence& results = Sequence::Of(value);
    for (int i = 0; i < results.Count(); ++i) PushVarObject(L, results.Get(i));
    return results.Count();
  }
  // Only where they are declared do bounds become a value of the scripts' library.
  if (type.kind == ValueKind::kBounds && value.kind() == ValueKind::kBounds) {
    const auto bounds = value.Get<Bounds>();
    PushVectorPair(L, ValueLibrary::packBounds, bounds.center, bounds.size);
  } else {
    PushVarObject(L, value);
  }
  return 1;
}

void PushObject(lua_State* L, HostObject* object) {
  if (!(object && object->IsAlive())) return lua_pushnil(L);
  PushLiveObject(L, *object, NeedsHolding(*object) ? Share(*object) : nullptr);
}

}  // namespace Tessark
