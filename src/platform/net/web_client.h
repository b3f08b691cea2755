#pragma once

#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/net/transfer.h"
#include "platform/system/world.h"

namespace Engine {

/// Runs the HTTP and HTTPS transfers on one background thread. Certificates are verified, and a
/// redirect leads neither to a file nor from HTTPS down to HTTP.
class WebClient : public Service {
 public:
  WebClient();

  /// When many are running already, those that wait start in the order of their priority.
  void Start(std::shared_ptr<Transfer> transfer);

 private:
  void Run(std::stop_token stop);
  std::shared_ptr<Transfer> TakeMostUrgent();

  const float stall_seconds_ = Application::settings().download_stall_seconds;
  std::shared_ptr<void> multi_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Transfer>> waiting_;
  std::jthread thread_;
};

}  // namespace Engine
