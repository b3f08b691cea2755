#pragma once

#include "core/loading/custom_stream.h"
#include "platform/assets/bundle_request.h"

namespace Tessark {

/// Keeps a bundle file open for the request that loads it.
class Util::Loader : public HostObject {
 public:
  /// The open bundle file that the request reads.
  Shared<CustomStream> cStream;
  /// The request that loads the bundle; its `bundle` is nil until it is done.
  Shared<BundleRequest> resBundleCreateRequest;

  /// Closes the stream. A request that is still running then ends without a bundle.
  void Dispose() { cStream->Close(); }

  static void Declare(Class<Loader>& c);
};

}  // namespace Tessark
