#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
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
  WebRequest request;
  /// Sees a body that has arrived whole, and throws to refuse it.
  std::function<void(std::span<const uint8_t>)> accept;

  std::atomic<int> priority = 0;
  std::atomic<bool> cancelled = false;
  std::atomic<size_t> sent = 0;
  std::atomic<size_t> received = 0;
  /// 0 while the size is not known.
  std::atomic<size_t> expected = 0;
  std::atomic<bool> done = false;

  WebHeaders response_headers;
  std::vector<uint8_t> body;
  std::optional<std::string> error;

  /// Both throw for more bytes than an array can hold.
  void Expect(uint64_t size);
  void Append(std::span<const uint8_t> block);

  void Succeed();
  /// Drops what has arrived, so that nobody takes a part for the whole.
  void Fail(std::string reason);
};

}  // namespace Engine
