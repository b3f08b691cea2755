#include "platform/net/transfer.h"

#include "platform/base/error.h"

namespace Engine {

void Transfer::CheckSize(uint64_t size) const {
  if (const size_t most = limit; size > most) {
    throw Error("the download is larger than its limit of {} bytes", most);
  }
}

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
  if (size > body.capacity()) body.reserve(std::min<uint64_t>(room, limit.load()));
  body.insert(body.end(), block.begin(), block.end());
  received = size;
}

void Transfer::Succeed() {
  try {
    // The limit may have been lowered while the body arrived.
    CheckSize(body.size());
    if (accept) accept(body);
    done = true;
  } catch (const std::exception& failure) {
    Fail(failure.what());
  }
}

void Transfer::EnforceLimit() {
  if (!done || error) return;
  try {
    CheckSize(body.size());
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
