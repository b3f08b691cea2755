#include "platform/base/files.h"
#include "support/host_test.h"
#include "support/web_server.h"

namespace Tessark {
namespace {

constexpr std::string_view kSchema = R"(
syntax = "proto3";
package game;
enum Kind { NONE = 0; SWORD = 2; }
message Item { Kind kind = 1; repeated sint32 rolls = 2; Item inside = 3; }
message Hero {
  string name = 1; bytes face = 2; int64 debt = 3; uint64 id = 4; fixed32 flags = 5; float speed = 6;
  double luck = 7; bool alive = 8; repeated Item items = 9; map<int32, string> titles = 10;
  map<string, Item> worn = 11; optional int32 guild = 12; repeated string tags = 13;
})";

constexpr std::string_view kHero = R"(
name: "Zoë" face: "\000\377" debt: -9007199254740992 id: 18446744073709551615 flags: 4294967295
speed: 1.5 luck: 0.1 alive: true items { kind: SWORD rolls: [-1, 300] inside {} } items { kind: 7 }
titles { key: 3 value: "Sir" } worn { key: "hand" value { kind: SWORD } } tags: ["a", ""])";

class ModulesTest : public HostTest {
 protected:
  /// Gives the scripts the schema and a hero as the reference compiler writes them.
  void Compile() {
    root.Write("game.proto", kSchema);
    root.Write("hero.txt", kHero);
    const std::string commands = "cd " + root.path() + " && protoc -o game.pb game.proto && " +
                                 "protoc --encode=game.Hero game.proto <hero.txt >hero.bin";
    ASSERT_EQ(std::system(commands.c_str()), 0);
    SetGlobal("schema_file", ToValue(root / "game.pb"));
    SetGlobal("reference", ToValue(Files::Read(root / "hero.bin")));
    Lua("pb = require 'pb' assert(pb.loadfile(schema_file))");
  }
};

TEST_F(ModulesTest, BothCodecsAgreeWithTheReferenceCompiler) {
  Compile();
  Lua(R"(
    local pbc = require "protobuf.c"
    fails("no message type", pbc.decode, "game.Hero", "")
    pbc.register(Tessark.Util.ReadBinaryFile(schema_file))
    for _, codec in ipairs{pb, pbc} do
      same(codec.encode("game.Hero", {
        name = "Zoë", face = "\0\255", debt = -2 ^ 53, id = "18446744073709551615", flags = 2 ^ 32 - 1,
        speed = 1.5, luck = 0.1, alive = true, titles = {[3] = "Sir"}, worn = {hand = {kind = 2}},
        items = {{kind = "SWORD", rolls = {-1, 300}, inside = {}}, {kind = 7}}, tags = {"a", ""}}), reference)
      local hero = codec.decode("game.Hero", reference)
      same(codec.encode("game.Hero", hero), reference)
      same(hero.debt, -2 ^ 53)
      same(hero.id, "18446744073709551615")
      same(hero.worn.hand.kind .. hero.items[2].kind .. hero.titles[3], "SWORD7Sir")
      local empty = codec.decode("game.Hero", "")
      assert(empty.name == "" and empty.debt == 0 and #empty.items == 0 and empty.guild == nil)
    end)");
}

TEST_F(ModulesTest, TheCodecRefusesWhatDoesNotFit) {
  Compile();
  Lua(R"(
    local loop = {}
    loop.inside = loop
    fails("nested too deeply", pb.encode, "game.Item", loop)
    for _, hero in ipairs{{name = 1}, {name = "\255"}, {debt = 0.5}, {debt = 0 / 0}, {debt = "1x"}, {id = -1},
                          {flags = 2 ^ 32}, {alive = 1}, {items = 1}, {items = {1}}, {titles = {a = "b"}},
                          {items = {{kind = "AXE"}}}} do
      assert(not pcall(pb.encode, "game.Hero", hero), next(hero))
    end
    fails("malformed game.Hero", pb.decode, "game.Hero", reference:sub(1, -2))
    fails("malformed", pb.decode, "game.Hero", "\10\1\255")
    fails("not a descriptor set", pb.load, "\255")
    for i = 1, #reference do pcall(pb.decode, "game.Hero", reference:sub(1, i - 1) .. "\250" .. reference:sub(i + 1)) end
    assert(pb.loadfile(schema_file)))");
}

TEST_F(ModulesTest, EnetHostsTalkOverLoopback) {
  Lua(R"(
    enet = require "enet"
    server, client = assert(enet.host_create("127.0.0.1:*")), assert(enet.host_create("127.0.0.1:0"))
    heard = {[server] = {}, [client] = {}}
    function Hooks.Update()
      for host, events in pairs(heard) do events[#events + 1] = host:service() end
    end
    peer = client:connect(server:get_socket_address(), 2, 77))");
  RunUntil(*this, "heard[server][1] and heard[client][1]");
  Lua(R"(
    same(heard[server][1].type .. heard[server][1].data, "connect77")
    same(heard[client][1].peer, peer)
    same(peer:send(("a\0"):rep(5000), 1), true)
    same(peer:send("no such channel", 2), false)
    client:flush()
    server:broadcast("all"))");
  RunUntil(*this, "heard[server][2] and heard[client][2]");
  Lua(R"(
    local event = heard[server][2]
    assert(event.type == "receive" and event.data == ("a\0"):rep(5000) and event.channel == 1)
    same(event.peer, heard[server][1].peer)
    same(heard[client][2].data, "all")
    peer:disconnect(5))");
  RunUntil(*this, "heard[server][3] and heard[client][3]");
  Lua(R"(
    same(heard[server][3].type .. heard[server][3].data, "disconnect5")
    same(heard[client][3].peer, peer)
    again = client:connect(server:get_socket_address()))");
  RunUntil(*this, "heard[client][4]");
  Lua(R"(
    assert(again ~= peer and not peer:send("the slot is another's now"))
    same(enet.host_create(server:get_socket_address()), nil)
    client:destroy()
    same(again:send("late"), false)
    fails("destroyed", client.service, client)
    fails("host expected", server.flush, peer)
    fails("peer expected", peer.send, io.stdout, "")
    fails("with a port", enet.host_create, "127.0.0.1:70000"))");
}

}  // namespace
}  // namespace Tessark
