/*
 * Times 100 MB through a TLS connection in each direction, once with MockSsl as the client and
 * once with plain OpenSSL, against the same kind of server. OurLink and PlainLink finish the
 * handshake in their constructors and offer the same Carry, Send and Receive, so that Move can
 * drive either. Move sends a block if the window allows, carries bytes across and compares what
 * came out with the payload.
 */
#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

#include "comparison.h"
#include "transport/mock_ssl.h"
#include "transport/tls_peer.h"

namespace Tessark {
namespace {

// A whole number of blocks, 2,000 of them, so the last `subspan` in Move ends exactly at the
// payload's end.
constexpr std::size_t kTotal = 100'000'000;
constexpr std::size_t kBlock = 50'000;
/// How far the sender may get ahead of the receiver, as a socket's buffers would allow.
constexpr std::size_t kWindow = 20 * kBlock;

/// Our client and a server, connected.
struct OurLink {
  // Declared first because the server and the client are both initialised from it.
  Identity identity;
  TlsPeer server{identity};
  MockSsl client{identity.Pin()};

  OurLink() {
    client.Init("game.example");
    while (!client.CheckAuthenticate() || !SSL_is_init_finished(server.ssl())) Carry();
  }

  void Carry() { server.Exchange(client); }
  void Send(ByteView data) { client.Send(data, 0, std::ssize(data)); }
  Bytes Receive() { return client.Recv().value_or(Bytes()); }
};

/// The same with plain OpenSSL as the client, all on one thread.
struct PlainLink {
  Identity identity;
  TlsPeer server{identity};
  TlsPeer client;

  PlainLink() {
    while (!SSL_is_init_finished(server.ssl())) Carry();
  }

  void Carry() {
    server.Feed(client.Drain());
    client.Feed(server.Drain());
  }
  void Send(ByteView data) { client.Write(data); }
  Bytes Receive() { return std::exchange(client.received, {}); }
};

ByteView Payload() {
  // Made on the first call and shared by all the loops; Move asks for it before its timed part.
  static const Bytes payload = Pattern(kTotal);
  return payload;
}

enum class Direction { kUp, kDown };

/// Moves all the data one way, and checks every byte that arrives.
template <class Link, Direction kDirection>
void Move(benchmark::State& state) {
  constexpr bool kUp = kDirection == Direction::kUp;
  const ByteView all = Payload();
  Link link;
  for (auto _ : state) {
    for (std::size_t sent = 0, arrived = 0; arrived < kTotal;) {
      // With nothing arrived, 20 blocks or 1,000,000 bytes may go out before the sender has to
      // wait. The minimum stops it at the end of the payload.
      if (sent < std::min(kTotal, arrived + kWindow)) {
        const ByteView block = all.subspan(sent, kBlock);
        kUp ? link.Send(block) : link.server.Write(block);
        sent += kBlock;
      } else {
        std::this_thread::yield();
      }
      link.Carry();
      const Bytes data = kUp ? std::exchange(link.server.received, {}) : link.Receive();
      // The size is checked first, which keeps the comparison inside the bytes already sent.
      if (data.size() > sent - arrived ||
          !std::equal(data.begin(), data.end(), all.begin() + arrived)) {
        throw std::runtime_error("the data did not arrive intact");
      }
      arrived += data.size();
    }
  }
}

const bool kAdded =
    Bench::Compare({"transport: 100 MB to the server", Move<OurLink, Direction::kUp>,
                    "OpenSSL over memory buffers", Move<PlainLink, Direction::kUp>, 5}) &&
    Bench::Compare({"transport: 100 MB from the server", Move<OurLink, Direction::kDown>,
                    "OpenSSL over memory buffers", Move<PlainLink, Direction::kDown>, 5});

}  // namespace
}  // namespace Tessark
