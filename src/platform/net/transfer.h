#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/file_sink.h"

namespace Engine {

/// Names and values, in their order.
using WebHeaders = std::vector<std::pair<std::string, std::string>>;

struct WebRequest {
  std::string url;
  /// What to post; none for a plain download.
  std::optional<std::string> body;
  WebHeaders headers;
};

/// What a download shares with whoever fetches for it, who may be on another thread. The atomic
/// members may be used at any time, and so may the functions; the others are the fetcher's until
/// `done`.
struct Transfer {
  /// As many bytes as an array that scripts reach can hold.
  static constexpr size_t kMaxBytes = std::numeric_limits<int>::max();

  WebRequest request;
  /// Sees a body that has arrived whole, and throws to refuse it.
  std::function<void(std::span<const uint8_t>)> accept;

  std::atomic<int> priority = 0;
  std::atomic<bool> cancelled = false;
  std::atomic<size_t> sent = 0;
  std::atomic<size_t> received = 0;
  /// 0 while the size is not known.
  std::atomic<size_t> expected = 0;
  /// The most bytes that the body may hold; a transfer that would hold more fails at once.
  std::atomic<size_t> limit = kMaxBytes;
  std::atomic<bool> done = false;

  WebHeaders response_headers;
  /// Empty once the body goes into a file.
  std::vector<uint8_t> body;
  /// The MD5 of a body that went into a file, as raw bytes, once it has succeeded.
  std::string file_md5;
  std::optional<std::string> error;

  /// Each does nothing once the transfer is done. Both throw for more bytes than `limit`.
  void Expect(uint64_t size);
  void Append(std::span<const uint8_t> block);

  /// From now on the body goes into a sink on that file, what has arrived included, which is
  /// committed when the transfer succeeds. A failure of the sink fails the transfer, also one that
  /// is done.
  void WriteInto(const std::string& file);

  void Succeed();
  /// Fails a transfer that is done with more bytes than a limit lowered meanwhile. Only the owner
  /// calls this, once the transfer is done.
  void EnforceLimit();
  /// Drops what has arrived, so that nobody takes a part for the whole.
  void Fail(std::string reason);
  /// Ends with the server's answer to a request that it refused, which a sink does not take.
  void Refuse(std::string reason);
  /// Fails a transfer that is not done yet. Once this returns, its sink has no more effect.
  void Cancel();

 private:
  void CheckSize(uint64_t size) const;
  void FailLocked(std::string reason);

  /// Guards the body and the sink against the two threads.
  std::mutex mutex_;
  std::unique_ptr<FileSink> sink_;
};

}  // namespace Engine
