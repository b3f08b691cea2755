#pragma once

#include <openssl/ssl.h>

#include <memory>
#include <string>

#include "transport/bytes.h"
#include "transport/mock_ssl.h"

namespace Tessark {

/// A new key, and a self-signed certificate for it that has expired and names no host.
struct Identity {
  enum class Kind { kEllipticCurve, kRsa };

  explicit Identity(Kind kind = Kind::kEllipticCurve);

  /// The pin of the key, worked out without the client's code.
  KeyPin Pin(std::uint8_t mask = KeyPin().mask) const;

  std::shared_ptr<EVP_PKEY> key;
  std::shared_ptr<X509> certificate;
};

/// One end of a connection in plain OpenSSL over memory buffers.
class TlsPeer {
 public:
  /// A client that accepts any server.
  TlsPeer();
  /// A server that speaks only `version` and, if they are given, the TLS 1.2 suites of `suites`.
  explicit TlsPeer(const Identity& identity, int version = TLS1_3_VERSION,
                   const char* suites = nullptr);

  SSL* ssl() { return ssl_.get(); }

  /// Takes records from the other end, and adds the data in them to `received`.
  void Feed(ByteView records);
  void Write(ByteView data);
  /// The records for the other end.
  Bytes Drain();

  /// Carries the waiting records from `client` to this server, and those of this server back.
  void Exchange(MockSsl& client);

  Bytes received;

 private:
  explicit TlsPeer(const SSL_METHOD* method);

  std::shared_ptr<SSL> ssl_;
};

/// Bytes without a short period, so that a block that is lost, doubled or moved shows.
Bytes Pattern(std::size_t size);

}  // namespace Tessark
