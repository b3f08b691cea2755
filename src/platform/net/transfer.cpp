#include "platform/net/transfer.h"

#include <limits>

#include "platform/base/error.h"

namespace Engine {
namespace {

constexpr size_t kMaxSize = std::numeric_limits<int>::max();

void CheckSize(uint64_t size) {
  if (size > kMaxSize) throw Error("the download is too large");
}

}  // namespace

void Transfer::Expect(uint64_t size) {
  CheckSize(size);
  body.reserve(size);
  expected = size;
}

void Transfer::Append(std::span<const uint8_t> block) {
  const size_t size = body.size() + block.size();
  CheckSize(size);
  // Growing holds the body twice for a moment, while unused room costs only addresses. So a body
  // of unknown size grows seldom, and by much.
  uint64_t room = 1 << 16;
  while (room < size) room *= 16;
  if (size > body.capacity()) body.reserve(std::min<uint64_t>(room, kMaxSize));
  body.insert(body.end(), block.begin(), block.end());
  received = size;
}

void Transfer::Succeed() {
  try {
    if (accept) accept(body);
    done = true;
  } catch (const std::exception& failure) {
    Fail(failure.what());
  }
}

void Transfer::Fail(std::string reason) {
  body = std::vector<uint8_t>();
  error = std::move(reason);
  done = true;
}

}  // namespace Engine
