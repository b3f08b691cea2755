#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "transport/bytes.h"
#include "transport/mock_socket_stream.h"

struct ssl_st;

namespace Tessark {

/// The client's side of TLS 1.3, or of TLS 1.2 with forward secrecy and AEAD, over a stream that it
/// neither owns nor closes. It offers no certificate. One thread may write while another reads.
/// Failures throw `std::runtime_error`.
class TlsClientStream {
 public:
  /// Decides alone whether to accept the server, given its certificate in DER. Must not throw.
  using CertificateCallback = std::function<bool(ByteView certificate)>;

  TlsClientStream(MockSocketStream& inner, CertificateCallback accept_server);

  /// Runs the handshake, waiting for the server.
  void AuthenticateAsClient(const std::string& target_host);

  /// Waits for decrypted bytes and returns how many it stored: 0 when the stream has ended.
  int Read(std::span<std::uint8_t> buffer);

  /// Encrypts `bytes` into the inner stream. Never waits for the server.
  void Write(ByteView bytes);

  /// Makes every later read and write fail.
  void Close() { closed_ = true; }

 private:
  struct SslDeleter {
    void operator()(ssl_st* ssl) const;
  };

  /// Repeats an OpenSSL call, feeding it the server's bytes, until it has what it needs. Returns
  /// its result, or 0 at the end of the stream.
  int Complete(const std::function<int()>& call);
  void RequireOpen() const;

  // The three below need the lock.

  /// Makes an OpenSSL call once, and passes on the records that it produced.
  int Attempt(const std::function<int()>& call);
  /// Returns the bytes that cannot be encrypted yet.
  ByteView Encrypt(ByteView bytes);
  void SendBacklog();

  MockSocketStream& inner_;
  CertificateCallback accept_server_;
  std::atomic<bool> authenticated_ = false;
  std::atomic<bool> closed_ = false;
  /// Room for one read of the inner stream; only the reading thread uses it.
  Bytes incoming_;

  /// Guards what follows, since OpenSSL cannot read and write at once. Never held while waiting.
  std::mutex mutex_;
  std::unique_ptr<ssl_st, SslDeleter> ssl_;
  /// What was written while OpenSSL was halfway through a message from the server, such as a
  /// session ticket, and could not encrypt. The reader sends it once the message is whole.
  Bytes backlog_;
};

}  // namespace Tessark
