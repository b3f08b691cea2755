#include "transport/mock_socket_stream.h"

#include <stdexcept>

namespace Tessark {
namespace {

[[noreturn]] void ThrowNotSeekable() {
  throw std::logic_error("length and position are not implemented for a socket stream");
}

}  // namespace

int MockSocketStream::Read(ByteTarget buffer, int offset, int count) {
  return in_stream_.ReadBytes(buffer, offset, count);
}

void MockSocketStream::Write(ByteSource buffer, int offset, int count) {
  out_stream_.WriteBytes(buffer, offset, count);
}

void MockSocketStream::MockServerSend(ByteSource bytes, int offset, int count) {
  in_stream_.WriteBytes(bytes, offset, count);
}

int MockSocketStream::MockServerRecv(ByteTarget bytes, int offset, int count) {
  return out_stream_.ReadBytes(bytes, offset, count);
}

void MockSocketStream::Destroy() {
  in_stream_.Destroy();
  out_stream_.Destroy();
}

std::int64_t MockSocketStream::Length() const { ThrowNotSeekable(); }

void MockSocketStream::SetLength(std::int64_t) { ThrowNotSeekable(); }

std::int64_t MockSocketStream::Position() const { ThrowNotSeekable(); }

void MockSocketStream::SetPosition(std::int64_t) { ThrowNotSeekable(); }

std::int64_t MockSocketStream::Seek(std::int64_t, std::ios::seekdir) { ThrowNotSeekable(); }

}  // namespace Tessark
