#pragma once

#include "core/engine.h"

namespace Tessark {

/// Keeps the scripts' bundle loads across state switches, so that they can be unloaded.
class BundleMgr : public ScriptComponent {
 public:
  /// Downloads and bundle requests, the oldest first.
  List<Value> loading_bundle;

  void NotifyStartLoading(const Value& request) { loading_bundle.Add(request); }
  void NotifyFinishLoading(const Value& request) { loading_bundle.Remove(request); }

  /// Unloads and removes finished loads, the newest first. False when it stops at a running one.
  bool CleanLoadingBundle();

  static void Declare(Class<BundleMgr>& c);
};

}  // namespace Tessark
