#include "platform/net/download.h"

#include "platform/base/files.h"
#include "platform/system/time.h"

namespace Engine {

Download::Download(std::string url) : url_(std::move(url)), start_frame_(Time::frame_count()) {
  constexpr std::string_view kFileScheme = "file://";
  try {
    if (!url_.starts_with(kFileScheme)) throw Error("unsupported address");
    bytes_ = ToBytes(Files::Read(url_.substr(kFileScheme.size())));
  } catch (const std::exception& failure) {
    error_ = failure.what();
  }
}

bool Download::IsDone() const { return Time::frame_count() > start_frame_; }

void Download::Declare(Class<Download>& c) {
  c.Name("Engine.Download").Base<HostObject>();
  c.Constructor<std::string>();
  c.Property<&Download::IsDone>("is_done");
  c.Property<&Download::error>("error");
  c.Property<&Download::bytes>("bytes");
}

}  // namespace Engine
