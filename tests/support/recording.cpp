#include "support/recording.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace Tessark {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool Mounted(const std::string& folder) {
  struct stat inside = {};
  struct stat above = {};
  return stat(folder.c_str(), &inside) == 0 &&
         stat(fs::path(folder).parent_path().c_str(), &above) == 0 && inside.st_dev != above.st_dev;
}

/// Checked before the recorder starts, which would only fail in a less plain way.
const std::string& Mountable(const std::string& mount) {
  if (access("/dev/fuse", R_OK | W_OK) != 0) {
    throw Recording::Unmountable("/dev/fuse cannot be opened");
  }
  fs::create_directories(mount);
  return mount;
}

}  // namespace

Recording::Recording(const std::string& recorder, const std::string& backing, std::string mount,
                     const std::string& log)
    : mount_(std::move(mount)),
      recorder_({recorder, backing, Mountable(mount_), log}, log + ".recorder") {
  const auto until = std::chrono::steady_clock::now() + Patience(1s);
  while (!Mounted(mount_)) {
    if (!recorder_.Running() || std::chrono::steady_clock::now() > until) {
      const std::string output = recorder_.Output();
      // A recorder that was killed leaves its mount behind.
      umount2(mount_.c_str(), MNT_DETACH);
      throw Unmountable("the recording file system did not mount: {}", output);
    }
    std::this_thread::sleep_for(10ms);
  }
}

Recording::~Recording() {
  // However the recording ends, no mount outlives it: a recorder that was killed leaves one.
  umount2(mount_.c_str(), MNT_DETACH);
}

void Recording::Stop() {
  recorder_.Signal(SIGTERM);
  if (!recorder_.Wait(Patience(1s))) {
    throw Engine::Error("the recorder did not end: {}", recorder_.Output());
  }
}

}  // namespace Tessark
