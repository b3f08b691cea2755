#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "transport/bytes.h"
#include "transport/key_pin.h"

namespace Tessark {

/// A TLS client without a socket, which accepts only the server whose public key is pinned.
///
/// Its owner calls `Init`, then `Update` once a frame, and carries the encrypted bytes between
/// `MockServerRecv`, the server and `MockServerSend`. All calls come from one thread, and none
/// waits for the server: workers do the waiting.
class MockSsl {
 public:
  explicit MockSsl(KeyPin pin = {});
  MockSsl(const MockSsl&) = delete;
  MockSsl& operator=(const MockSsl&) = delete;
  /// Shuts down, and gives the workers the moment that they need to end.
  ~MockSsl();

  void Init(const std::string& targetHost) { BeginAuthenticate(targetHost); }
  void Update() { CheckAuthenticate(); }

  /// Starts a new connection, dropping the earlier one and every byte still held for it. Throws
  /// `std::invalid_argument` while a handshake has not been polled to its end.
  void BeginAuthenticate(const std::string& targetHost);

  /// Polls the handshake. True once it has finished, successfully or not.
  bool CheckAuthenticate();

  /// True once polling has seen the handshake succeed.
  bool IsAuthComplete() const { return auth_complete_ && auth_success_; }

  /// Sends application data, or keeps it until `IsAuthComplete`. Throws `std::runtime_error` once
  /// an established connection has broken or been destroyed.
  void Send(ByteSource bytes, int offset, int count);

  /// The application data received since the last call, if any.
  std::optional<Bytes> Recv();

  /// Takes encrypted bytes from the server. Throws `std::logic_error` before `Init`.
  void MockServerSend(ByteSource bytes, int offset, int count);

  /// The encrypted bytes produced for the server since the last call, if any.
  std::optional<Bytes> MockServerRecv();

  /// Ends the connection, without waiting for its workers. Throws `std::logic_error` before `Init`.
  void Destroy();

  /// The TLS layer's callback. The chain, the host name and the dates count for nothing.
  bool ValidateServerCertificate(ByteView certificate) const { return check_(certificate); }

  /// Whether the certificate, in DER, holds the pinned key.
  bool check_(ByteView certificate) const { return pin_.DigestOf(certificate) == pin_.digest; }

 private:
  struct Connection;

  Connection& RequireConnection();
  void ShutDown();

  const KeyPin pin_;
  std::shared_ptr<Connection> connection_;
  bool auth_complete_ = false;
  bool auth_success_ = false;
  Bytes cached_send_;

  // Destroying a future joins its thread, so these come last and go first.
  std::future<void> auth_result_;
  /// The pump and the reader, and any worker of an earlier connection that may still be running.
  std::vector<std::future<void>> workers_;
};

}  // namespace Tessark
