/*
 * Queues tasks from any thread under a lock and hands the whole queue over in one swap.
 */
#include "platform/base/main_thread.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/guard.h"

namespace Engine::MainThread {
namespace {

const std::thread::id main_id = std::this_thread::get_id();
std::mutex mutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
  const std::lock_guard lock(mutex);
  return std::exchange(posted, {});
}

}  // namespace

bool IsCurrent() { return std::this_thread::get_id() == main_id; }

void Post(std::function<void()> task) {
  const std::lock_guard lock(mutex);
  posted.push_back(std::move(task));
}

void RunPosted() {
  // The lock is free while tasks run, so a task may post another, which waits for the next call.
  for (const auto& task : TakePosted()) Guard(task);
}

void DropPosted() { TakePosted(); }

}  // namespace Engine::MainThread
