#include "transport/tls_client_stream.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tessark {
namespace {

constexpr std::size_t kRecordSize = SSL3_RT_MAX_PLAIN_LENGTH;
/// What `Attempt` returns for a call that needs more of the server's bytes.
constexpr int kNeedsInput = -1;

/// Ephemeral elliptic-curve keys with AEAD; every suite of TLS 1.3 has both. Strongest first.
constexpr const char* kTls12Suites = "ECDHE+AESGCM:ECDHE+CHACHA20";
constexpr const char* kTls13Suites =
    "TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256:TLS_AES_128_GCM_SHA256";

[[noreturn]] void ThrowTlsError() {
  const char* reason = ERR_reason_error_string(ERR_peek_error());
  ERR_clear_error();
  throw std::runtime_error(std::string("TLS: ") + (reason ? reason : "the connection has failed"));
}

/// Stands in for the whole of OpenSSL's check of the chain. The handshake still makes the server
/// prove that it holds the certificate's key.
int VerifyServer(X509_STORE_CTX* store, void* callback) noexcept {
  const auto& accept = *static_cast<TlsClientStream::CertificateCallback*>(callback);
  X509* certificate = X509_STORE_CTX_get0_cert(store);
  Bytes encoded(std::max(i2d_X509(certificate, nullptr), 0));
  std::uint8_t* cursor = encoded.data();
  if (!encoded.empty() && i2d_X509(certificate, &cursor) > 0 && accept(encoded)) return 1;
  X509_STORE_CTX_set_error(store, X509_V_ERR_CERT_REJECTED);
  return 0;
}

/// The server-name extension may carry a name, but not an address.
bool IsServerName(const std::string& host) {
  in6_addr address;
  return !host.empty() && inet_pton(AF_INET, host.c_str(), &address) != 1 &&
         inet_pton(AF_INET6, host.c_str(), &address) != 1;
}

}  // namespace

void TlsClientStream::SslDeleter::operator()(SSL* ssl) const { SSL_free(ssl); }

TlsClientStream::TlsClientStream(MockSocketStream& inner, CertificateCallback accept_server)
    : inner_(inner), accept_server_(std::move(accept_server)), incoming_(kRecordSize) {
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()),
                                                                  SSL_CTX_free);
  if (!context) ThrowTlsError();
  SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
  // Whatever the machine's configuration says: a certificate, keys that die with the connection
  // and authenticated encryption, or no handshake. A server that has nothing better is refused.
  if (!SSL_CTX_set_cipher_list(context.get(), kTls12Suites) ||
      !SSL_CTX_set_ciphersuites(context.get(), kTls13Suites)) {
    ThrowTlsError();
  }
  SSL_CTX_set_options(context.get(), SSL_OP_NO_RENEGOTIATION);
  SSL_CTX_set_mode(context.get(), SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
  SSL_CTX_set_cert_verify_callback(context.get(), VerifyServer, &accept_server_);

  ssl_.reset(SSL_new(context.get()));
  if (!ssl_) ThrowTlsError();
  SSL_set_bio(ssl_.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
  if (!SSL_get_rbio(ssl_.get()) || !SSL_get_wbio(ssl_.get())) ThrowTlsError();
}

void TlsClientStream::AuthenticateAsClient(const std::string& target_host) {
  if (IsServerName(target_host)) {
    const std::lock_guard lock(mutex_);
    if (!SSL_set_tlsext_host_name(ssl_.get(), target_host.c_str())) ThrowTlsError();
  }
  if (Complete([this] { return SSL_connect(ssl_.get()); }) == 0) {
    throw std::runtime_error("TLS: the stream ended during the handshake");
  }
  authenticated_ = true;
}

int TlsClientStream::Read(std::span<std::uint8_t> buffer) {
  RequireOpen();
  return Complete([&] { return SSL_read(ssl_.get(), buffer.data(), std::ssize(buffer)); });
}

void TlsClientStream::Write(ByteView bytes) {
  const std::lock_guard lock(mutex_);
  RequireOpen();
  if (backlog_.empty()) bytes = Encrypt(bytes);
  backlog_.insert(backlog_.end(), bytes.begin(), bytes.end());
}

int TlsClientStream::Complete(const std::function<int()>& call) {
  std::unique_lock lock(mutex_);
  while (true) {
    const int result = Attempt(call);
    SendBacklog();
    if (result != kNeedsInput) return result;

    lock.unlock();
    const int count = inner_.Read(incoming_, 0, std::ssize(incoming_));
    if (count == 0) return 0;
    lock.lock();
    if (BIO_write(SSL_get_rbio(ssl_.get()), incoming_.data(), count) != count) ThrowTlsError();
  }
}

void TlsClientStream::RequireOpen() const {
  if (closed_) throw std::runtime_error("TLS: the stream is closed");
  if (!authenticated_) throw std::runtime_error("TLS: the server is not authenticated");
}

int TlsClientStream::Attempt(const std::function<int()>& call) {
  ERR_clear_error();
  const int result = call();
  const int error = SSL_get_error(ssl_.get(), result);

  // Even a call that failed may have an alert for the server.
  BIO* outgoing = SSL_get_wbio(ssl_.get());
  const std::uint8_t* records = nullptr;
  if (const long size = BIO_get_mem_data(outgoing, &records); size > 0) {
    inner_.Write(ByteView(records, size), 0, size);
    BIO_reset(outgoing);
  }

  if (error == SSL_ERROR_NONE) return result;
  if (error == SSL_ERROR_WANT_READ) return kNeedsInput;
  if (error == SSL_ERROR_ZERO_RETURN) return 0;
  closed_ = true;
  ThrowTlsError();
}

ByteView TlsClientStream::Encrypt(ByteView bytes) {
  while (!bytes.empty()) {
    const int size = std::min(bytes.size(), kRecordSize);
    const int written = Attempt([&] { return SSL_write(ssl_.get(), bytes.data(), size); });
    if (written == kNeedsInput) break;
    if (written == 0) throw std::runtime_error("TLS: the server has closed the connection");
    bytes = bytes.subspan(written);
  }
  return bytes;
}

void TlsClientStream::SendBacklog() {
  const std::size_t left = Encrypt(backlog_).size();
  backlog_.erase(backlog_.begin(), backlog_.end() - left);
}

}  // namespace Tessark
