/*
 * Tracks bundle loads in a list and disposes of the finished ones on request.
 */
#include "core/loading/bundle_mgr.h"

#include "platform/assets/bundle_request.h"
#include "platform/net/download.h"

namespace Tessark {

bool BundleMgr::CleanLoadingBundle() {
  // A warning about a download can reach a script, which may shorten the list.
  for (int i = loading_bundle.size(); (i = std::min(i, loading_bundle.size()) - 1) >= 0;) {
    // Going from the end means a removal does not shift the entries still to be visited.
    const Value entry = loading_bundle[i];
    auto* download = As<Download>(entry.object());
    const auto* request = As<BundleRequest>(entry.object());
    // Entries of other kinds stay in the list and do not block the result.
    if (!download && !request) continue;
    // Finished entries behind this one are already gone, so the caller can simply ask again later.
    if (download ? !download->IsDone() : !request->IsDone()) return false;
    loading_bundle.RemoveAt(i);
    if (const Shared<Bundle> bundle = download ? download->bundle() : request->bundle()) {
      bundle->Unload(false);
    }
  }
  return true;
}

void BundleMgr::Declare(Class<BundleMgr>& c) {
  c.Name("BundleMgr").Base<ScriptComponent>();
  c.Field<&BundleMgr::loading_bundle>("loading_bundle", kScripted);
  c.Method<&BundleMgr::NotifyStartLoading>("NotifyStartLoading");
  c.Method<&BundleMgr::NotifyFinishLoading>("NotifyFinishLoading");
  c.Method<&BundleMgr::CleanLoadingBundle>("CleanLoadingBundle");
}

}  // namespace Tessark
