#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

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
/// members may be used at any time; the others are the fetcher's until `done`.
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
  std::vector<uint8_t> body;
  std::optional<std::string> error;

  /// Both throw for more bytes than `limit`.
  void Expect(uint64_t size);
  void Append(std::span<const uint8_t> block);

  void Succeed();
  /// Fails a transfer that is done with more bytes than a limit lowered meanwhile. Only the owner
  /// calls this, once the transfer is done.
  void EnforceLimit();
  /// Drops what has arrived, so that nobody takes a part for the whole.
  void Fail(std::string reason);

 private:
  void CheckSize(uint64_t size) const;
};

}  // namespace Engine
