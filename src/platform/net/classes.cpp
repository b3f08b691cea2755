/*
 * Makes the types for downloads, web forms, cached bundles and text encodings known to reflection,
 * with one `Register` call for each.
 */
#include "platform/net/classes.h"

#include "platform/assets/bundle_request.h"
#include "platform/base/encoding.h"
#include "platform/net/download.h"

namespace Engine {

void RegisterNetClasses() {
  Register<AudioType>();
  Register<Bundle>();
  Register<BundleRequest>();
  Register<CachedBundle>();
  Register<Download>();
  Register<DownloadPriority>();
  Register<Hash128>();
  Register<TextEncoding>();
  Register<WebForm>();
}

}  // namespace Engine
