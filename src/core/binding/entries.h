#pragma once

struct lua_State;

/// The few functions behind every class table. Each reads what it is to do from a declaration,
/// its first upvalue, and turns a host failure into a Lua error itself.
namespace Tessark::Entries {

// Of a `Method`.
int CallMethod(lua_State* L);
int Construct(lua_State* L);

// Of a `Field`.
int GetField(lua_State* L);
int SetField(lua_State* L);

// Of a `Type`.
int GetClassType(lua_State* L);
int ToString(lua_State* L);
int IntToEnum(lua_State* L);

// Of a boxed enumeration value.
int GetEnumValue(lua_State* L);

// Of nothing.
int Equals(lua_State* L);
int ReleaseObject(lua_State* L);
int ReadArray(lua_State* L);
int WriteArray(lua_State* L);

}  // namespace Tessark::Entries
