#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/assets/bundle.h"
#include "platform/assets/stream.h"
#include "platform/scene/routine.h"

namespace Engine {

/// Loads a bundle from a stream over the next frames. Once it is done the stream is not needed.
class BundleRequest : public HostObject {
 public:
  /// The request does not keep the stream alive: it fails when that is closed or dropped early.
  static Shared<BundleRequest> Start(const Shared<Stream>& stream);

  /// Whether the bundle has loaded, or the request has failed.
  bool IsDone() const { return bundle_ || error_; }
  /// From 0 to 1; 1 once the request is done.
  float progress() const { return IsDone() ? 1 : progress_; }

  /// None until the request is done, and after a failure.
  Shared<Bundle> bundle() const { return bundle_; }
  /// Why the bundle could not be loaded, or nil.
  const std::optional<std::string>& error() const { return error_; }

  static void Declare(Class<BundleRequest>& c);

 private:
  static Routine Load(Shared<BundleRequest> request, std::weak_ptr<Stream> stream);

  float progress_ = 0;
  Shared<Bundle> bundle_;
  std::optional<std::string> error_;
};

}  // namespace Engine
