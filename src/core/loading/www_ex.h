#pragma once

#include "core/engine.h"
#include "platform/net/download.h"

namespace Tessark {

/// The engine's download under the names that the scripts use. Every member forwards to `www`, so
/// they are all in the declaration.
class WWWEx : public HostObject {
 public:
  Shared<Download> www;

  explicit WWWEx(Shared<Download> download) : www(std::move(download)) {}

  static void Declare(Class<WWWEx>& c);
};

}  // namespace Tessark
