/*
 * Unpacks an archive a slice per frame and leaves the outcome in a request that can be polled.
 * `Start` gives the routine to the chores and returns the request that the routine fills in.
 * Success sets the bundle and an exception sets the error, and either one makes `IsDone` true.
 */
#include "platform/assets/bundle_request.h"

#include "platform/system/application.h"
#include "platform/system/chores.h"

namespace Engine {

Shared<BundleRequest> BundleRequest::Start(const Shared<Stream>& stream) {
  const Shared<BundleRequest> request = Make<BundleRequest>();
  Use<Chores>().Add(Load(request, stream));
  return request;
}

// Both parameters are taken by value, so that the coroutine keeps its own copies across frames;
// references to what `Start` holds would dangle once it has returned.
Routine BundleRequest::Load(Shared<BundleRequest> request, std::weak_ptr<Stream> stream) {
  try {
    ArchiveReader reader(stream, Application::settings().bundle_max_unpacked_bytes);
    while (!reader.Advance(Chores::kBytesPerFrame)) {
      request->progress_ = reader.progress();
      co_await Wait::NextFrame();
      // What is left may be buffered, but whether the load ends well must not depend on that.
      Shared<Stream>(stream.lock())->length();
    }
    request->bundle_ = Make<Bundle>(reader.TakeFiles());
  } catch (const std::exception& failure) {
    request->error_ = failure.what();
  }
}

void BundleRequest::Declare(Class<BundleRequest>& c) {
  c.Name("Engine.BundleRequest").Base<HostObject>();
  c.Property<&BundleRequest::IsDone>("is_done");
  c.Property<&BundleRequest::progress>("progress");
  c.Property<&BundleRequest::bundle>("bundle");
  c.Property<&BundleRequest::error>("error");
}

}  // namespace Engine
