/*
 * Opens a scrambled bundle file for reading alone and starts a request on the stream. The loader
 * that comes back holds both, so its owner can follow the request and close the file through
 * Dispose.
 */
#include "core/loading/loader.h"

namespace Tessark {

Shared<Util::Loader> Util::LoadFromStreamAsync(const std::string& bundle_path) {
  constexpr size_t kBufferSize = 32768;
  const Shared<Loader> loader = Make<Loader>();
  loader->cStream = Make<CustomStream>(bundle_path, FileMode::kOpen, FileAccess::kRead,
                                       FileShare::kNone, kBufferSize, false);
  loader->resBundleCreateRequest = BundleRequest::Start(loader->cStream);
  return loader;
}

void Util::Loader::Declare(Class<Loader>& c) {
  c.Name("Tessark.Util.Loader").Base<HostObject>();
  c.Constructor<>();
  c.Field<&Loader::cStream>("cStream", kScripted);
  c.Field<&Loader::resBundleCreateRequest>("resBundleCreateRequest", kScripted);
  c.Method<&Loader::Dispose>("Dispose");
}

}  // namespace Tessark
