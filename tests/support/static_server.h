#pragma once

#include <memory>
#include <string>

#include "support/child_process.h"

namespace Tessark {

/// Python's static file server on 127.0.0.1, serving a folder as any plain HTTP host would.
class StaticServer {
 public:
  /// Waits until it listens; `log_file` takes what it prints.
  StaticServer(const std::string& folder, const std::string& log_file);

  /// Ends with a slash.
  const std::string& url() const { return url_; }

 private:
  std::unique_ptr<ChildProcess> process_;
  std::string url_;
};

}  // namespace Tessark
