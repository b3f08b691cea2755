#pragma once

#include <cstdint>
#include <ios>

#include "transport/bytes.h"
#include "transport/simple_pipeline.h"

namespace Tessark {

/// A duplex stream in memory that stands where a socket would. `Read` and `Write` are its user's
/// end; `MockServerSend` and `MockServerRecv` are the end that faces the peer. Reads block and
/// writes do not, as in `SimplePipeline`.
class MockSocketStream {
 public:
  int Read(ByteTarget buffer, int offset, int count);
  void Write(ByteSource buffer, int offset, int count);
  void Flush() {}

  void MockServerSend(ByteSource bytes, int offset, int count);
  int MockServerRecv(ByteTarget bytes, int offset, int count);

  /// Ends the stream in both directions: every read returns 0 from now on.
  void Destroy();

  bool CanRead() const { return true; }
  bool CanWrite() const { return true; }
  bool CanSeek() const { return false; }
  bool CanTimeout() const { return false; }

  /// The stream has no length and no position: these throw `std::logic_error`.
  std::int64_t Length() const;
  void SetLength(std::int64_t length);
  std::int64_t Position() const;
  void SetPosition(std::int64_t position);
  std::int64_t Seek(std::int64_t offset, std::ios::seekdir origin);

 private:
  SimplePipeline out_stream_{1024};
  SimplePipeline in_stream_{4096};
};

}  // namespace Tessark
