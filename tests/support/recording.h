#pragma once

#include <string>

#include "platform/base/error.h"
#include "support/child_process.h"

namespace Tessark {

/// A folder shown at another through the recording file system, which logs each change made
/// through it (as `ChangeLog` reads it) until the recording stops. No mount outlives it.
class Recording {
 public:
  /// This machine cannot mount the recording file system, for the reason given.
  struct Unmountable : Engine::Error {
    using Engine::Error::Error;
  };

  /// Shows `backing` at `mount`, which is made when missing, and logs to `log`; the recorder's own
  /// words go to `log` + ".recorder". Throws `Unmountable` when it cannot be mounted here.
  Recording(const std::string& recorder, const std::string& backing, std::string mount,
            const std::string& log);
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;
  ~Recording();

  /// Ends the recording once every change has been logged; throws when the recorder does not end.
  void Stop();

 private:
  std::string mount_;
  ChildProcess recorder_;
};

}  // namespace Tessark
