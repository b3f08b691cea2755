#include "platform/net/transfer.h"

#include "platform/base/error.h"

namespace Engine {

void Transfer::CheckSize(uint64_t size) const {
  if (const size_t most = limit; size > most) {
    throw Error("the download is larger than its limit of {} bytes", most);
  }
}

void Transfer::Expect(uint64_t size) {
  const std::lock_guard lock(mutex_);
  if (done) return;
  CheckSize(size);
  if (!sink_) body.reserve(size);
  expected = size;
}

void Transfer::Append(std::span<const uint8_t> block) {
  const std::lock_guard lock(mutex_);
  if (done) return;
  const size_t size = received + block.size();
  CheckSize(size);
  if (sink_) {
    sink_->Write(block);
  } else {
    // Growing holds the body twice for a moment, while unused room costs only addresses. So a
    // body of unknown size grows seldom, and by much.
    uint64_t room = 1 << 16;
    while (room < size) room *= 16;
    if (size > body.capacity()) body.reserve(std::min<uint64_t>(room, limit.load()));
    body.insert(body.end(), block.begin(), block.end());
  }
  received = size;
}

void Transfer::WriteInto(const std::string& file) {
  const std::lock_guard lock(mutex_);
  // What has failed already has nothing to write.
  if (done && error) return;
  try {
    // A limit lowered meanwhile is kept before anything is written.
    if (done) CheckSize(received);
    auto sink = std::make_unique<FileSink>(file);
    sink->Write(body);
    if (done) {
      file_md5 = sink->Commit();
    } else {
      sink_ = std::move(sink);
    }
    body = std::vector<uint8_t>();
  } catch (const std::exception& failure) {
    FailLocked(failure.what());
  }
}

void Transfer::Succeed() {
  const std::lock_guard lock(mutex_);
  if (done) return;
  try {
    // The limit may have been lowered while the body arrived.
    CheckSize(received);
    if (accept) accept(body);
    if (sink_) file_md5 = sink_->Commit();
    done = true;
  } catch (const std::exception& failure) {
    FailLocked(failure.what());
  }
}

void Transfer::EnforceLimit() {
  if (!done || error) return;
  const std::lock_guard lock(mutex_);
  try {
    CheckSize(received);
  } catch (const std::exception& failure) {
    FailLocked(failure.what());
  }
}

void Transfer::Fail(std::string reason) {
  const std::lock_guard lock(mutex_);
  if (!done) FailLocked(std::move(reason));
}

void Transfer::Refuse(std::string reason) {
  const std::lock_guard lock(mutex_);
  if (done) return;
  sink_.reset();
  error = std::move(reason);
  done = true;
}

void Transfer::Cancel() {
  const std::lock_guard lock(mutex_);
  cancelled = true;
  if (!done) FailLocked("cancelled");
}

void Transfer::FailLocked(std::string reason) {
  body = std::vector<uint8_t>();
  sink_.reset();
  error = std::move(reason);
  done = true;
}

}  // namespace Engine
