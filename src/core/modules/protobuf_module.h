#pragma once

struct lua_State;

namespace Tessark {

/// Each pushes its module: a protocol buffer codec with a set of types of its own.
int OpenPb(lua_State* L);
int OpenProtobufC(lua_State* L);

}  // namespace Tessark
