#include "transport/mock_ssl.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "transport/mock_socket_stream.h"
#include "transport/receive_buffer.h"
#include "transport/tls_client_stream.h"

namespace Tessark {
namespace {

constexpr int kTlsReadSize = 10240;
constexpr int kPipeReadSize = 1024;

bool HasEnded(const std::future<void>& worker) {
  return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

/// All that the workers of one connection use. They share it with the client, so a worker that
/// outlives its connection touches nothing of the next.
struct MockSsl::Connection : std::enable_shared_from_this<Connection> {
  MockSocketStream sock;
  TlsClientStream ssl;
  ReceiveBuffer recv_buffer{kTlsReadSize};
  ReceiveBuffer server_recv_buffer{kPipeReadSize};
  const std::string target_host;
  /// Written by the handshake's worker, and read only after that has ended.
  bool authenticated = false;

  Connection(std::string host, TlsClientStream::CertificateCallback accept_server)
      : ssl(sock, std::move(accept_server)), target_host(std::move(host)) {}

  std::future<void> StartWorker(void (Connection::*work)()) {
    return std::async(std::launch::async, [share = shared_from_this(), work]() mutable {
      // The future keeps this closure, but the connection should go when its last worker does.
      const std::shared_ptr<Connection> self = std::move(share);
      try {
        (*self.*work)();
      } catch (const std::exception&) {
        // A failure only ends the worker. What it has collected stays in its buffer.
      }
    });
  }

  void Authenticate() {
    ssl.AuthenticateAsClient(target_host);
    authenticated = true;
  }

  void PumpToServer() {
    std::array<std::uint8_t, kPipeReadSize> block;
    while (const int count = sock.MockServerRecv(block, 0, kPipeReadSize)) {
      server_recv_buffer.Append(ByteView(block).first(count));
    }
  }

  void ReadFromServer() {
    std::array<std::uint8_t, kTlsReadSize> block;
    while (const int count = ssl.Read(block)) recv_buffer.Append(ByteView(block).first(count));
  }
};

MockSsl::MockSsl(KeyPin pin) : pin_(std::move(pin)) {}

MockSsl::~MockSsl() { ShutDown(); }

void MockSsl::BeginAuthenticate(const std::string& targetHost) {
  if (auth_result_.valid()) throw std::invalid_argument("already is authenticating");
  ShutDown();
  auth_complete_ = false;
  auth_success_ = false;
  cached_send_.clear();

  connection_ = std::make_shared<Connection>(
      targetHost, [this](ByteView certificate) { return ValidateServerCertificate(certificate); });
  auth_result_ = connection_->StartWorker(&Connection::Authenticate);
  workers_.push_back(connection_->StartWorker(&Connection::PumpToServer));
}

bool MockSsl::CheckAuthenticate() {
  if (auth_complete_) return true;
  if (!auth_result_.valid() || !HasEnded(auth_result_)) return false;
  auth_result_.get();
  auth_complete_ = true;
  auth_success_ = connection_->authenticated;
  if (auth_success_) {
    // Before the reader starts, so that nothing the server has sent can make polling throw.
    connection_->ssl.Write(std::exchange(cached_send_, {}));
    workers_.push_back(connection_->StartWorker(&Connection::ReadFromServer));
  }
  return true;
}

void MockSsl::Send(ByteSource bytes, int offset, int count) {
  const ByteView data = CheckedRange(bytes, offset, count, "bytes");
  if (IsAuthComplete()) {
    connection_->ssl.Write(data);
  } else {
    cached_send_.insert(cached_send_.end(), data.begin(), data.end());
  }
}

std::optional<Bytes> MockSsl::Recv() {
  return IsAuthComplete() ? connection_->recv_buffer.Take() : std::nullopt;
}

void MockSsl::MockServerSend(ByteSource bytes, int offset, int count) {
  RequireConnection().sock.MockServerSend(bytes, offset, count);
}

std::optional<Bytes> MockSsl::MockServerRecv() {
  return connection_ ? connection_->server_recv_buffer.Take() : std::nullopt;
}

void MockSsl::Destroy() {
  RequireConnection();
  ShutDown();
}

MockSsl::Connection& MockSsl::RequireConnection() {
  if (!connection_) throw std::logic_error("there is no stream before Init");
  return *connection_;
}

void MockSsl::ShutDown() {
  if (!connection_) return;
  connection_->sock.Destroy();
  connection_->ssl.Close();
  if (auth_result_.valid()) workers_.push_back(std::move(auth_result_));
  std::erase_if(workers_, HasEnded);
}

}  // namespace Tessark
