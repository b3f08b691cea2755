/*
 * Gives scripts ENet hosts and connections as userdata. A host yields peers through `connect` and
 * through the events of `service`, and both ways lead to PushPeer, which finds or makes the one
 * userdata of a connection. The functions share two metatables and a weak table as upvalues, whose
 * numbers must match the stack that OpenEnet builds. A peer keeps its Host object alive, but the
 * ENet host inside may be destroyed earlier, so the functions test for it before they use it.
 */
#include "core/modules/enet_module.h"

#include <enet/enet.h>

#include <charconv>
#include <map>

#include "core/modules/module_object.h"

namespace Tessark {
namespace {

/// The stack of the module's opening. Its first slots become the upvalues of every function of the
/// module, in the same order.
enum OpeningSlot : int {
  kHostMetatableSlot = 1,
  kPeerMetatableSlot,
  kPeerUserdataSlot,
  kModuleSlot
};
// The module table is no upvalue: 4 - 1 leaves the three slots below it.
constexpr int kUpvalueCount = kModuleSlot - 1;

constexpr int kHostMetatable = lua_upvalueindex(kHostMetatableSlot);
constexpr int kPeerMetatable = lua_upvalueindex(kPeerMetatableSlot);
/// The userdata of each peer, weakly, so that a connection is always the same value to scripts.
constexpr int kPeerUserdata = lua_upvalueindex(kPeerUserdataSlot);

constexpr int kDefaultPeerCount = 64;

struct Peer;

struct Host : HostObject {
  std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host{nullptr, enet_host_destroy};
  // Weak, because a Peer holds its Host, and strong links both ways would keep the two alive
  // forever. ENet uses its slots again, so an entry may stand for a past connection.
  std::map<const ENetPeer*, std::weak_ptr<Peer>> peers;
};

/// One connection. The library gives its slot to another when it has ended.
struct Peer : HostObject {
  // Lets IsOpen look at the host pointer first; the slot's memory goes with the ENet host.
  Shared<Host> owner;
  ENetPeer* slot = nullptr;
  uint32_t connection = 0;

  // The order matters: the slot may be read only while the host exists. The state test also closes
  // a peer that was made from a wiped slot, whose recorded number equals the slot's.
  bool IsOpen() const {
    return owner->host && slot->connectID == connection &&
           slot->state != ENET_PEER_STATE_DISCONNECTED;
  }
};

using Packet = std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)>;

// The result holds the Host object, but a finalizer may still empty it, so callers read their
// other arguments before this check: turning a number into text allocates and can start a
// collection.
Shared<Host> CheckHost(lua_State* L) {
  const Shared<Host> self = CheckModuleObject<Host>(L, 1, "host");
  if (!self->host) throw Error("the host has been destroyed");
  return self;
}

template <class T>
T OptionalInteger(lua_State* L, int position, T fallback) {
  return ToInt<T>(luaL_optnumber(L, position, fallback));
}

/// From "name:port", where either may be "*".
ENetAddress ReadAddress(std::string_view text) {
  // Both parts start as wildcards and "*" leaves its part so: "*:8000" is port 8000 on any local
  // address.
  ENetAddress address{ENET_HOST_ANY, ENET_PORT_ANY};
  const size_t colon = text.rfind(':');
  // Without a colon, npos makes the name the whole text, and npos + 1 wraps to 0, so the port is
  // the whole text too; the test below refuses it.
  const std::string name(text.substr(0, colon));
  const std::string_view port = text.substr(colon + 1);
  const auto [end, failure] = std::from_chars(port.begin(), port.end(), address.port);
  // A number must reach the end of the text and fit 16 bits, so "80x" and "70000" are refused. On
  // "*" from_chars fails and leaves the port as it was.
  if (colon == text.npos || (port != "*" && (failure != std::errc() || end != port.end()))) {
    throw Error("{} is not an address with a port", text);
  }
  if (name != "*" && enet_address_set_host(&address, name.c_str()) != 0) {
    throw Error("cannot resolve {}", name);
  }
  return address;
}

/// From the arguments (self, data[, channel[, "reliable" | "unsequenced" | "unreliable"]]).
std::pair<Packet, uint8_t> ReadPacket(lua_State* L) {
  constexpr const char* kModes[] = {"reliable", "unsequenced", "unreliable", nullptr};
  // Parallel to kModes, whose closing null ends the list for luaL_checkoption.
  constexpr uint32_t kFlags[] = {ENET_PACKET_FLAG_RELIABLE, ENET_PACKET_FLAG_UNSEQUENCED, 0};
  const std::string_view data = CheckBytes(L, 2);
  const auto channel = OptionalInteger<uint8_t>(L, 3, 0);
  const uint32_t flags = kFlags[luaL_checkoption(L, 4, kModes[0], kModes)];
  // ENet copies the bytes here, so the packet does not depend on the Lua string. The arguments
  // have been read by now, and a wrong one leaves no packet behind.
  Packet packet(enet_packet_create(data.data(), data.size(), flags), enet_packet_destroy);
  if (!packet) throw Error("cannot make a packet");
  return {std::move(packet), channel};
}

/// A slot that `has_ended` has been wiped already, and stands for the connection that it last had.
void PushPeer(lua_State* L, const Shared<Host>& owner, ENetPeer* slot, bool has_ended) {
  Shared<Peer> peer(owner->peers[slot].lock());
  // Another connectID means that ENet has given the slot to a new connection, which gets its own
  // Peer, while the old one stays closed. After a disconnect the number is gone from the slot, so
  // the known Peer is taken without comparing.
  if (!peer || (!has_ended && peer->connection != slot->connectID)) {
    owner->peers[slot] = peer = Make<Peer>();
    peer->owner = owner;
    peer->slot = slot;
    peer->connection = slot->connectID;
  }
  lua_pushlightuserdata(L, peer.get());
  lua_rawget(L, kPeerUserdata);
  // The weak entry may be gone while the Peer lives on, or may be left from an earlier Peer at the
  // same address, so what it holds is compared before it is given again.
  if (PeekObject(L, -1) == peer.get()) return;
  lua_pop(L, 1);
  lua_pushvalue(L, kPeerMetatable);
  WrapModuleObject(L, peer);
  lua_pushlightuserdata(L, peer.get());
  lua_pushvalue(L, -2);
  lua_rawset(L, kPeerUserdata);
}

/// ([address[, peers[, channels]]]) gives the host; or nil and a message.
int CreateHost(lua_State* L) {
  const bool listens = !lua_isnoneornil(L, 1);
  const ENetAddress address = listens ? ReadAddress(CheckBytes(L, 1)) : ENetAddress();
  const auto peers = OptionalInteger<uint16_t>(L, 2, kDefaultPeerCount);
  const auto channels = OptionalInteger<uint8_t>(L, 3, 0);
  const Shared<Host> self = Make<Host>();
  // Zero bandwidths set no limit, and zero channels ask for as many as ENet allows. Without an
  // address the host can connect out but accepts no connections.
  self->host.reset(enet_host_create(listens ? &address : nullptr, peers, channels, 0, 0));
  if (!self->host) {
    lua_pushnil(L);
    lua_pushliteral(L, "cannot create the host");
    return 2;
  }
  lua_pushvalue(L, kHostMetatable);
  WrapModuleObject(L, self);
  return 1;
}

/// (address[, channels[, number]]) gives the peer.
int Connect(lua_State* L) {
  const ENetAddress address = ReadAddress(CheckBytes(L, 2));
  const auto channels = OptionalInteger<uint8_t>(L, 3, 1);
  const auto data = OptionalInteger<uint32_t>(L, 4, 0);
  const Shared<Host> self = CheckHost(L);
  ENetPeer* slot = enet_host_connect(self->host.get(), &address, channels, data);
  if (!slot) throw Error("the host has no room for another peer");
  // The peer is given before the connection stands; `service` reports that later with a "connect"
  // event, which carries the same userdata if the script has kept it.
  PushPeer(L, self, slot, false);
  return 1;
}

/// ([milliseconds to wait]) gives the next event, or nothing.
int Serve(lua_State* L) {
  const auto timeout = OptionalInteger<uint16_t>(L, 2, 0);
  const Shared<Host> self = CheckHost(L);
  ENetEvent event{};
  const int result = enet_host_service(self->host.get(), &event, timeout);
  if (result < 0) throw Error("the host's socket has failed");
  if (result == 0) return 0;

  // A received packet is the caller's to destroy, also when a push below throws. For other events
  // the pointer is null and nothing is destroyed.
  const Packet packet(event.packet, enet_packet_destroy);
  // The peer comes first: any other allocation could run a finalizer that destroys the host.
  PushPeer(L, self, event.peer, event.type == ENET_EVENT_TYPE_DISCONNECT);
  lua_createtable(L, 0, 4);
  lua_insert(L, -2);
  lua_setfield(L, -2, "peer");
  // Indexed by ENetEventType, from 0 for no event to 3 for a received packet.
  constexpr const char* kTypes[] = {"none", "connect", "disconnect", "receive"};
  lua_pushstring(L, kTypes[event.type]);
  lua_setfield(L, -2, "type");
  if (packet) {
    lua_pushlstring(L, reinterpret_cast<const char*>(packet->data), packet->dataLength);
  } else {
    // Events without a packet carry a number instead, such as the one that the connecting side
    // gave to `connect`.
    lua_pushnumber(L, event.data);
  }
  lua_setfield(L, -2, "data");
  lua_pushinteger(L, event.channelID);
  lua_setfield(L, -2, "channel");
  return 1;
}

int Broadcast(lua_State* L) {
  auto [packet, channel] = ReadPacket(L);
  const Shared<Host> self = CheckHost(L);
  // ENet takes the packet over whatever happens, and destroys it itself when no peer is connected,
  // so it is released without a test, unlike in Send.
  enet_host_broadcast(self->host.get(), channel, packet.release());
  return 0;
}

int Flush(lua_State* L) {
  enet_host_flush(CheckHost(L)->host.get());
  return 0;
}

int GetSocketAddress(lua_State* L) {
  const ENetAddress address = CheckHost(L)->host->address;
  char name[INET_ADDRSTRLEN] = "";
  enet_address_get_host_ip(&address, name, sizeof name);
  lua_pushfstring(L, "%s:%d", name, address.port);
  return 1;
}

int Destroy(lua_State* L) {
  // Without CheckHost, so a second call does nothing instead of throwing. From here on IsOpen is
  // false for the host's peers.
  CheckModuleObject<Host>(L, 1, "host")->host.reset();
  return 0;
}

/// Gives whether the packet is on its way.
int Send(lua_State* L) {
  auto [packet, channel] = ReadPacket(L);
  const Shared<Peer> peer = CheckModuleObject<Peer>(L, 1, "peer");
  // ENet takes the packet only when it gives 0; otherwise the packet is destroyed on return. A
  // closed peer gives false, not an error.
  const bool queued = peer->IsOpen() && enet_peer_send(peer->slot, channel, packet.get()) == 0;
  // A queued packet belongs to the peer now.
  if (queued) static_cast<void>(packet.release());
  lua_pushboolean(L, queued);
  return 1;
}

int Disconnect(lua_State* L) {
  const auto data = OptionalInteger<uint32_t>(L, 2, 0);
  const Shared<Peer> peer = CheckModuleObject<Peer>(L, 1, "peer");
  // An established connection ends only later, when `service` gives its "disconnect" event.
  if (peer->IsOpen()) enet_peer_disconnect(peer->slot, data);
  return 0;
}

}  // namespace

int OpenEnet(lua_State* L) {
  // Runs once in the process, and a failure is remembered, so later openings throw as well.
  static const bool started = enet_initialize() == 0;
  if (!started) throw Error("cannot start ENet");
  constexpr luaL_Reg kOfHost[] = {{"connect", Boundary<Connect>},
                                  {"service", Boundary<Serve>},
                                  {"broadcast", Boundary<Broadcast>},
                                  {"flush", Boundary<Flush>},
                                  {"get_socket_address", Boundary<GetSocketAddress>},
                                  {"destroy", Boundary<Destroy>},
                                  {}};
  constexpr luaL_Reg kOfPeer[] = {
      {"send", Boundary<Send>}, {"disconnect", Boundary<Disconnect>}, {}};
  constexpr luaL_Reg kOfModule[] = {{"host_create", Boundary<CreateHost>}, {}};

  // The pushes below must start at index 1 for OpeningSlot to hold.
  lua_settop(L, 0);
  NewModuleMetatable(L);  // kHostMetatableSlot
  NewModuleMetatable(L);  // kPeerMetatableSlot
  lua_newtable(L);        // kPeerUserdataSlot
  lua_newtable(L);
  lua_pushliteral(L, "v");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
  lua_newtable(L);  // kModuleSlot
  // The plus turns the array into a pointer, so that the three pairs have one type.
  for (const auto& [table, functions] : {std::pair(kHostMetatableSlot, +kOfHost),
                                         {kPeerMetatableSlot, kOfPeer},
                                         {kModuleSlot, kOfModule}}) {
    lua_pushvalue(L, table);
    // luaL_setfuncs gives each function its own copies of these values and pops them, which leaves
    // the table on top for the pop below.
    for (int upvalue = 1; upvalue <= kUpvalueCount; ++upvalue) lua_pushvalue(L, upvalue);
    luaL_setfuncs(L, functions, kUpvalueCount);
    lua_pop(L, 1);
  }
  return 1;
}

}  // namespace Tessark
