#pragma once

struct lua_State;

namespace Tessark {

/// Pushes the module "enet": reliable packets over UDP, between hosts and their peers.
int OpenEnet(lua_State* L);

}  // namespace Tessark
