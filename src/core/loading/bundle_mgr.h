#pragma once

#include "core/engine.h"

namespace Tessark {

/// Keeps the scripts' bundle loads across state switches, so that they can be unloaded.
class BundleMgr : public ScriptComponent {
 public:
  /// Downloads and bundle requests, the oldest first.
  List<Value> loading_bundle;

  /// Adds a download or bundle request to `loading_bundle`.
  void NotifyStartLoading(const Value& request) { loading_bundle.Add(request); }
  /// Removes the request from `loading_bundle`; nothing when it is not there.
  void NotifyFinishLoading(const Value& request) { loading_bundle.Remove(request); }

  /// Unloads and removes finished loads, the newest first. False when it stops at a running one.
  bool CleanLoadingBundle();

  static void Declare(Class<BundleMgr>& c);
};

}  // namespace Tessark
