/*
 * Lets one thread wait for a limited time while another may cut the wait short.
 */
#include "platform/system/splash_screen.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Engine::SplashScreen {
namespace {

std::mutex mutex;
std::condition_variable changed;
// Never reset, so a Stop that comes before Show makes Show return at once.
bool stopped = false;

}  // namespace

void Show() {
  std::unique_lock lock(mutex);
  changed.wait_for(lock, std::chrono::seconds(2), [] { return stopped; });
}

void Stop() {
  const std::lock_guard lock(mutex);
  stopped = true;
  changed.notify_all();
}

}  // namespace Engine::SplashScreen
