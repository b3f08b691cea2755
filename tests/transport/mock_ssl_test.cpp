/*
 * Tests a TLS client that takes and gives its records in memory, against an OpenSSL peer in the
 * same process. The tests are the network: they carry records between the two, and can hold them
 * back, cut them or change them on the way. `Finish` polls the client until its handshake has
 * ended, while `RunUntil` only carries records and collects data, so a test can tell a finished
 * handshake from a polled one. The client works on threads of its own, so results are waited for
 * with `Eventually`, and `Workers` watches those threads through /proc.
 */
#include "transport/mock_ssl.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <thread>

#include "transport/tls_peer.h"

namespace Tessark {
namespace {

using namespace testing;
using namespace std::chrono_literals;

/// Polls until `done`. The deadline is only there to end a test that has failed.
bool Eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  // `done` often does work itself, such as carrying records, so each round moves the test forward.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(100us);
  }
  return true;
}

/// Watches the threads that start after it was made.
class Workers {
 public:
  Workers() {
    // The thread sanitizer starts a thread of its own along with the program's first.
    std::thread([] {}).join();
    earlier_ = Activity();
  }

  // A thread that has finished leaves /proc a little later, so the count is waited for.
  bool FallTo(std::size_t count) const {
    return Eventually([&] { return Activity().size() == count; });
  }

  /// Whether there comes a stretch of `time` in which none of them runs.
  bool SleepFor(std::chrono::milliseconds time) const {
    // Being asleep at both ends is not enough, as a thread may have woken in between. That raises
    // its count of context switches, so the two readings differ and another stretch is tried.
    return Eventually([&] {
      const auto before = Activity();
      std::this_thread::sleep_for(time);
      return Activity() == before && Value(before, Each(Pair(_, HasSubstr("sleeping"))));
    });
  }

 private:
  /// Each thread's state, and how often it has left the processor.
  std::map<std::string, std::string> Activity() const {
    std::map<std::string, std::string> threads;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
      if (earlier_.contains(thread.path())) continue;
      // The entry is made before the file is read. A thread that ends in between leaves it empty,
      // which does not pass for sleeping.
      std::string& activity = threads[thread.path()];
      std::ifstream status(thread.path() / "status");
      for (std::string line; std::getline(status, line);) {
        // Matches both the voluntary and the involuntary switches.
        if (line.starts_with("State") || line.find("ctxt_switches") != line.npos) activity += line;
      }
    }
    return threads;
  }

  std::map<std::string, std::string> earlier_;
};

/// Carries records both ways and polls until the handshake has ended. True if it succeeded.
bool Finish(MockSsl& client, TlsPeer& server) {
  // `CheckAuthenticate` turns true on failure as well, so the outcome is asked for separately
  // below.
  EXPECT_TRUE(Eventually([&] {
    server.Exchange(client);
    return client.CheckAuthenticate();
  }));
  return client.IsAuthComplete();
}

// Each test runs once over TLS 1.2 and once over TLS 1.3, with the version as its parameter.
class Tls : public TestWithParam<int> {
 protected:
  /// Runs the handshake to its end on both sides.
  void Connect() {
    client.Init("game.example");
    ASSERT_TRUE(Finish(client, server));
    // In TLS 1.3 the client finishes first, and the server still needs its last message, so
    // records have to be carried on.
    ASSERT_TRUE(RunUntil([&] { return SSL_is_init_finished(server.ssl()); }));
  }

  /// Starts the client, and returns the server's answer to its first message without delivering it.
  Bytes FirstAnswer() {
    client.Init("game.example");
    Bytes answer;
    EXPECT_TRUE(Eventually([&] {
      server.Feed(client.MockServerRecv().value_or(Bytes()));
      answer = server.Drain();
      return !answer.empty();
    }));
    return answer;
  }

  /// Carries records both ways and collects the client's data, without polling the handshake.
  bool RunUntil(const std::function<bool()>& done) {
    return Eventually([&] {
      server.Exchange(client);
      if (const std::optional<Bytes> data = client.Recv()) {
        // Having nothing to read is told by an absent value, never by empty data.
        EXPECT_THAT(*data, Not(IsEmpty()));
        received.insert(received.end(), data->begin(), data->end());
      }
      return done();
    });
  }

  void Deliver(ByteView records) { client.MockServerSend(records, 0, std::ssize(records)); }
  void Send(const Bytes& data) { client.Send(data, 0, std::ssize(data)); }
  // The identity stays the same, so the client's pin fits the new server too.
  void NewServer() { server = TlsPeer(identity, GetParam()); }

  // The order of these members counts: the threads present earlier are noted before the client can
  // start any, and the identity exists before the server and the client that are built from it.
  const Workers workers;
  const Identity identity;
  TlsPeer server{identity, GetParam()};
  MockSsl client{identity.Pin()};
  Bytes received;
};
INSTANTIATE_TEST_SUITE_P(MockSsl, Tls, Values(TLS1_2_VERSION, TLS1_3_VERSION),
                         [](const auto& version) {
                           return version.param == TLS1_2_VERSION ? "v1_2" : "v1_3";
                         });

TEST_P(Tls, HoldsDataBackUntilTheHandshakeHasBeenPolled) {
  client.Init("game.example");
  // Sends the middle of the array, bytes 1 and 2, while the handshake has barely begun.
  client.Send(Bytes{0, 1, 2, 0}, 1, 2);
  ASSERT_TRUE(RunUntil([&] { return SSL_is_init_finished(server.ssl()); }));
  EXPECT_STREQ(SSL_get_servername(server.ssl(), TLSEXT_NAMETYPE_host_name), "game.example");
  server.Write(Bytes{9});
  server.Exchange(client);
  Send({3});
  // Gives the client time to act on its own, so the checks below would catch data that was let
  // through without a poll.
  ASSERT_TRUE(workers.FallTo(1));
  server.Exchange(client);
  EXPECT_FALSE(client.IsAuthComplete());
  EXPECT_EQ(client.Recv(), std::nullopt);
  EXPECT_THAT(server.received, IsEmpty());

  // This serves as the poll, and releases what was held back in both directions.
  client.Update();
  EXPECT_TRUE(client.IsAuthComplete());
  client.Send(Bytes{0, 4}, 1, 1);
  ASSERT_TRUE(RunUntil([&] { return server.received.size() >= 4 && !received.empty(); }));
  // 1 and 2 were sent before the handshake, 3 before the poll and 4 after it; the order holds
  // across all three.
  EXPECT_THAT(server.received, ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(received, ElementsAre(9));
  EXPECT_EQ(client.MockServerRecv(), std::nullopt);
}

TEST_P(Tls, MovesDataBothWaysAtOnce) {
  Connect();
  const Bytes data = Pattern(4 << 20);
  for (int sent = 0, size = 1; sent < std::ssize(data); sent += size) {
    // The sizes run 7, 49, 343, 2401, 16807, 17607 and so on, on both sides of the 16384 bytes
    // that a TLS record can hold. The last piece is cut to what remains.
    size = std::min<int>(size * 7 % 50021, data.size() - sent);
    // Changing keys makes the reader write, too.
    if (GetParam() == TLS1_3_VERSION) SSL_key_update(server.ssl(), SSL_KEY_UPDATE_REQUESTED);
    server.Write(ByteView(data).subspan(sent, size));
    // Carries records for exactly one round, so both directions stay busy while more is written.
    RunUntil([] { return true; });
    client.Send(data, sent, size);
  }
  ASSERT_TRUE(
      RunUntil([&] { return received.size() + server.received.size() >= 2 * data.size(); }));
  // Compared as a plain truth, so a failure does not print megabytes.
  EXPECT_TRUE(received == data);
  EXPECT_TRUE(server.received == data);
}

TEST_P(Tls, AcceptsOnlyThePinnedKey) {
  const Identity rsa(Identity::Kind::kRsa);
  // The third case pairs the digest made under the default rule with the other rule, so neither
  // part can be accepted on its own.
  const struct {
    const char* name;
    KeyPin pin;
    bool accepted;
  } cases[] = {{"its own pin", rsa.Pin(), true},
               {"its pin under another rule", rsa.Pin(0x17), true},
               {"a pin and a rule that disagree", {rsa.Pin().digest, 0x17}, false},
               {"half its pin", {rsa.Pin().digest.substr(0, 16)}, false},
               {"another key's pin", identity.Pin(), false},
               {"no pin", {}, false}};
  for (const auto& [name, pin, accepted] : cases) {
    SCOPED_TRACE(name);
    MockSsl pinned(pin);
    TlsPeer peer(rsa, GetParam());
    pinned.Init("192.0.2.1");
    // One byte is sent before the outcome is known and one after it; a refused server must get
    // neither.
    pinned.Send(Bytes{1}, 0, 1);
    EXPECT_EQ(Finish(pinned, peer), accepted);
    pinned.Send(Bytes{2}, 0, 1);
    ASSERT_TRUE(Eventually([&] {
      peer.Exchange(pinned);
      // When the client refuses, no data will come, so the wait ends once the server's side has
      // seen the connection close or fail. Without this, an empty `received` could merely mean
      // that it was checked too early.
      const bool alerted = SSL_get_shutdown(peer.ssl()) || SSL_want_nothing(peer.ssl());
      return peer.received.size() == 2 || alerted;
    }));
    EXPECT_EQ(peer.received, accepted ? Bytes({1, 2}) : Bytes());
    // `Init` was given an IP address, and the server name extension carries only host names.
    EXPECT_EQ(SSL_get_servername(peer.ssl(), TLSEXT_NAMETYPE_host_name), nullptr);
    // Bytes that are no certificate, or none at all, are turned down without an exception.
    EXPECT_FALSE(pinned.check_(Pattern(300)));
    EXPECT_FALSE(pinned.check_({}));
  }
}

TEST(MockSsl, RefusesAServerWithoutForwardSecrecyOrAuthenticatedEncryption) {
  const Identity rsa(Identity::Kind::kRsa);
  const Identity elliptic;
  // The first two suites exchange keys by RSA, without forward secrecy, though the second encrypts
  // with authentication. The next two have forward secrecy but use CBC mode. Only the last two
  // have both.
  const struct {
    const char* suite;
    const Identity& identity;
    bool accepted;
  } cases[] = {{"AES128-SHA", rsa, false},
               {"AES256-GCM-SHA384", rsa, false},
               {"ECDHE-RSA-AES128-SHA", rsa, false},
               {"ECDHE-ECDSA-AES256-SHA384", elliptic, false},
               {"ECDHE-RSA-AES128-GCM-SHA256", rsa, true},
               {"ECDHE-ECDSA-CHACHA20-POLY1305", elliptic, true}};
  for (const auto& [suite, identity, accepted] : cases) {
    SCOPED_TRACE(suite);
    TlsPeer server(identity, TLS1_2_VERSION, suite);
    // Plain OpenSSL takes the suite, so that a refusal is the client's own.
    TlsPeer anyone;
    // A full TLS 1.2 handshake takes two round trips, so five rounds are enough.
    for (int round = 0; round < 5; ++round) {
      server.Feed(anyone.Drain());
      anyone.Feed(server.Drain());
    }
    ASSERT_STREQ(SSL_get_cipher_name(anyone.ssl()), suite);

    // The first server has spent its handshake on the plain peer.
    server = TlsPeer(identity, TLS1_2_VERSION, suite);
    MockSsl client(identity.Pin());
    client.Init("game.example");
    client.Send(Bytes{1}, 0, 1);
    EXPECT_EQ(Finish(client, server), accepted);
    ASSERT_TRUE(Eventually([&] {
      server.Exchange(client);
      return !server.received.empty() || SSL_get_shutdown(server.ssl()) ||
             SSL_want_nothing(server.ssl());
    }));
    EXPECT_EQ(server.received, accepted ? Bytes{1} : Bytes());
    EXPECT_EQ(client.Recv(), std::nullopt);
    client.Destroy();
  }
}

TEST_P(Tls, RefusesAServerThatShowsThePinnedKeyWithoutHoldingIt) {
  // The server has checked its certificate against its key, and keeps it by reference.
  const Identity impostor;
  server = TlsPeer(impostor, GetParam());
  // The certificate now shows the pinned public key but is signed by the impostor, who lacks the
  // private half.
  X509_set_pubkey(impostor.certificate.get(), identity.key.get());
  X509_sign(impostor.certificate.get(), impostor.key.get(), EVP_sha256());
  // The first call only measures. The second moves the pointer it is given past the end, hence the
  // separate cursor.
  Bytes shown(i2d_X509(impostor.certificate.get(), nullptr));
  std::uint8_t* cursor = shown.data();
  i2d_X509(impostor.certificate.get(), &cursor);
  // The pin alone is satisfied, so the refusal below has to come from the server's failure to
  // prove that it holds the key.
  ASSERT_TRUE(client.check_(shown));

  Deliver(FirstAnswer());
  EXPECT_FALSE(Finish(client, server));
}

TEST_P(Tls, GarbageOrAChangedHandshakeFails) {
  for (const bool garbage : {true, false}) {
    NewServer();
    Bytes answer = FirstAnswer();
    // The record header takes 5 bytes, the message header 4 and the version 2, so the random
    // number fills bytes 11 to 42. The message still parses, but the two sides no longer agree on
    // the handshake.
    answer[20] ^= 1;  // Within the server's random number.
    Deliver(garbage ? Pattern(20000) : answer);
    EXPECT_FALSE(Finish(client, server));
    EXPECT_EQ(client.Recv(), std::nullopt);
  }
}

TEST_P(Tls, ACutHandshakeNeverSucceedsAndBlocksNoCall) {
  const Bytes answer = FirstAnswer();
  // One missing byte leaves the client waiting in the middle of the handshake.
  Deliver(ByteView(answer).first(answer.size() - 1));
  // Once its threads sleep, the client has taken in all it was given, and the calls below meet a
  // handshake that is really stuck.
  ASSERT_TRUE(workers.SleepFor(20ms));
  Send({1});
  EXPECT_FALSE(client.CheckAuthenticate());
  EXPECT_EQ(client.Recv(), std::nullopt);
  EXPECT_THAT([&] { client.Init("other.example"); },
              ThrowsMessage<std::invalid_argument>(StrEq("already is authenticating")));

  // The rejected `Init` must not have disturbed the first one: the last byte completes it, and the
  // data sent meanwhile arrives.
  Deliver(ByteView(answer).last(1));
  EXPECT_TRUE(Finish(client, server));
  EXPECT_TRUE(RunUntil([&] { return server.received == Bytes{1}; }));
}

TEST_P(Tls, AChangedRecordEndsTheDataWhereItWasStillSound) {
  Connect();
  for (std::uint8_t value : {1, 2, 3}) {
    server.Write(Bytes{value});
    Bytes record = server.Drain();
    // Flipping a bit at the record's end breaks its authentication.
    if (value == 2) record.back() ^= 1;
    Deliver(record);
  }
  ASSERT_TRUE(workers.FallTo(1));
  // The third record was sound, but handing it over would hide the gap left by the second.
  EXPECT_THAT(client.Recv(), Optional(ElementsAre(1)));
  EXPECT_THROW(Send({4}), std::runtime_error);
}

TEST_P(Tls, KeepsTheLastDataOfAServerThatCloses) {
  Connect();
  server.Write(Bytes{1, 2});
  SSL_shutdown(server.ssl());
  // The data and the notice of closing arrive together, so the client may learn of the end before
  // anyone has read the data.
  Deliver(server.Drain());
  ASSERT_TRUE(workers.FallTo(1));
  EXPECT_THAT(client.Recv(), Optional(ElementsAre(1, 2)));
}

TEST_P(Tls, ANewInitTrustsAndKeepsNothingOfTheOldConnection) {
  Connect();
  // Leaves traffic of the first connection unread on both sides, so that anything carried over
  // would show up later.
  server.Write(Bytes{1});
  server.Exchange(client);
  Send({2});
  ASSERT_TRUE(workers.SleepFor(20ms));

  // This server has another key, so it would pass only if the earlier success still counted.
  server = TlsPeer(Identity(), GetParam());
  client.Init("game.example");
  EXPECT_FALSE(client.CheckAuthenticate());
  EXPECT_FALSE(client.IsAuthComplete());
  // The old connection's threads have to end, or they would add to those of the new one.
  EXPECT_TRUE(workers.FallTo(2));
  Send({3});
  EXPECT_FALSE(Finish(client, server));

  NewServer();
  Connect();
  server.Write(Bytes{4});
  Send({5});
  ASSERT_TRUE(RunUntil([&] { return !received.empty() && !server.received.empty(); }));
  // Neither 1 from the first connection nor 3 from the refused one turns up.
  EXPECT_THAT(received, ElementsAre(4));
  EXPECT_THAT(server.received, ElementsAre(5));
}

TEST_P(Tls, DestroyAtAnyMomentLeavesNoThread) {
  EXPECT_THROW(client.Destroy(), std::logic_error);
  const Bytes data = Pattern(100000);
  // Each round goes one step further, until data has been flowing for a while.
  for (int steps = 0; received.size() < 3 * data.size(); steps += 1 + steps / 4) {
    NewServer();
    received.clear();
    client.Init("game.example");
    int step = 0;
    ASSERT_TRUE(RunUntil([&] {
      client.Update();
      if (SSL_is_init_finished(server.ssl())) server.Write(data);
      if (client.IsAuthComplete()) Send(data);
      // Ends the round after `steps` + 1 turns, wherever the connection then stands.
      return step++ == steps;
    }));
    client.Destroy();
    // A second call is allowed after an `Init`, unlike the one before any `Init` above.
    client.Destroy();
    ASSERT_TRUE(workers.FallTo(0)) << "after " << steps << " steps";
  }
  EXPECT_THROW(Send({1}), std::runtime_error);
}

TEST_P(Tls, AnIdleClientNeverRuns) {
  Connect();
  // A client that polled with short sleeps would be caught here, since each waking adds a context
  // switch.
  EXPECT_TRUE(workers.SleepFor(250ms));
}

class Tls13 : public Tls {};
INSTANTIATE_TEST_SUITE_P(MockSsl, Tls13, Values(TLS1_3_VERSION));

TEST_P(Tls13, SendsWhatWasWrittenInTheMiddleOfASessionTicket) {
  Connect();
  // The padding makes the ticket longer than 2000 bytes, and with 512 to a fragment it spreads
  // over several records.
  const Bytes padding(2000);
  SSL_SESSION_set1_ticket_appdata(SSL_get_session(server.ssl()), padding.data(), padding.size());
  SSL_set_max_send_fragment(server.ssl(), 512);
  // This only asks for a ticket; the `SSL_do_handshake` below writes it.
  SSL_new_session_ticket(server.ssl());
  SSL_do_handshake(server.ssl());
  const Bytes ticket = server.Drain();
  ASSERT_GT(ticket.size(), padding.size());

  // Stops before the ticket is whole, so the client sleeps halfway through a message when the two
  // sends come.
  Deliver(ByteView(ticket).first(1000));
  ASSERT_TRUE(workers.SleepFor(20ms));
  Send({1});
  Send({2});
  Deliver(ByteView(ticket).subspan(1000));
  ASSERT_TRUE(RunUntil([&] { return server.received.size() >= 2; }));
  // Both bytes arrive in order, though they were written while the read was unfinished.
  EXPECT_THAT(server.received, ElementsAre(1, 2));
}

TEST(MockSsl, RefusesBadRangesAndCallsBeforeInit) {
  constexpr int kMax = std::numeric_limits<int>::max();
  const Bytes ten(10);
  MockSsl client;
  const auto too_long = ThrowsMessage<std::invalid_argument>(
      StrEq("The sum of offset and count is greater than the bytes length"));
  EXPECT_THAT([&] { client.Send(ten, 8, 3); }, too_long);
  // The sum overflows an int, and must still be reported as too long instead of wrapping to a
  // small number.
  EXPECT_THAT([&] { client.Send(ten, kMax, kMax); }, too_long);
  EXPECT_THROW(client.Send(ten, -1, 1), std::out_of_range);
  // Missing bytes are refused even for an empty range.
  EXPECT_THROW(client.Send(std::nullopt, 0, 0), std::invalid_argument);

  // The range is valid here, so the error is about the missing `Init`. Polling and receiving, by
  // contrast, simply report that there is nothing yet.
  EXPECT_THROW(client.MockServerSend(ten, 0, 10), std::logic_error);
  EXPECT_FALSE(client.CheckAuthenticate());
  EXPECT_EQ(client.MockServerRecv(), std::nullopt);
  EXPECT_EQ(client.Recv(), std::nullopt);
}

}  // namespace
}  // namespace Tessark
