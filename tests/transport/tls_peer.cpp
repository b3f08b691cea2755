#include "transport/tls_peer.h"

#include <fmt/format.h>
#include <openssl/err.h>

#include <algorithm>
#include <array>
#include <random>

namespace Tessark {

Identity::Identity(Kind kind)
    : key(kind == Kind::kRsa ? EVP_RSA_gen(2048) : EVP_EC_gen("P-256"), EVP_PKEY_free),
      certificate(X509_new(), X509_free) {
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -7200);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), -3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
}

KeyPin Identity::Pin(std::uint8_t mask) const {
  Bytes raw(i2d_PublicKey(key.get(), nullptr));
  std::uint8_t* cursor = raw.data();
  i2d_PublicKey(key.get(), &cursor);
  Bytes doubled(2 * raw.size());
  for (std::size_t i = 0; i < doubled.size(); ++i) doubled[i] = raw[i / 2] ^ (i % 2 * mask);
  std::array<std::uint8_t, 16> hash;
  EVP_Q_digest(nullptr, "MD5", nullptr, doubled.data(), doubled.size(), hash.data(), nullptr);
  return {fmt::format("{:02x}", fmt::join(hash, "")), mask};
}

TlsPeer::TlsPeer(const SSL_METHOD* method) {
  const std::shared_ptr<SSL_CTX> context(SSL_CTX_new(method), SSL_CTX_free);
  ssl_.reset(SSL_new(context.get()), SSL_free);
  SSL_set_bio(ssl(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
}

TlsPeer::TlsPeer() : TlsPeer(TLS_client_method()) {
  SSL_set_connect_state(ssl());
  SSL_set_security_level(ssl(), 0);
}

TlsPeer::TlsPeer(const Identity& identity, int version, const char* suites)
    : TlsPeer(TLS_server_method()) {
  SSL_set_accept_state(ssl());
  SSL_set_min_proto_version(ssl(), version);
  SSL_set_max_proto_version(ssl(), version);
  if (suites) {
    // Even those that a machine's settings forbid, since it is the client that must refuse them.
    SSL_set_security_level(ssl(), 0);
    SSL_set_cipher_list(ssl(), suites);
  }
  SSL_use_certificate(ssl(), identity.certificate.get());
  SSL_use_PrivateKey(ssl(), identity.key.get());
}

void TlsPeer::Feed(ByteView records) {
  BIO_write(SSL_get_rbio(ssl()), records.data(), std::ssize(records));
  std::array<std::uint8_t, SSL3_RT_MAX_PLAIN_LENGTH> block;
  for (int count; (count = SSL_read(ssl(), block.data(), block.size())) > 0;) {
    received.insert(received.end(), block.begin(), block.begin() + count);
  }
  ERR_clear_error();
}

void TlsPeer::Write(ByteView data) { SSL_write(ssl(), data.data(), std::ssize(data)); }

Bytes TlsPeer::Drain() {
  Bytes records(BIO_ctrl_pending(SSL_get_wbio(ssl())));
  BIO_read(SSL_get_wbio(ssl()), records.data(), std::ssize(records));
  return records;
}

void TlsPeer::Exchange(MockSsl& client) {
  if (const std::optional<Bytes> records = client.MockServerRecv()) Feed(*records);
  const Bytes records = Drain();
  client.MockServerSend(records, 0, std::ssize(records));
}

Bytes Pattern(std::size_t size) {
  Bytes bytes(size);
  std::ranges::generate(bytes, std::minstd_rand());
  return bytes;
}

}  // namespace Tessark
