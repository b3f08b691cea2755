#include "core/loading/www_ex.h"

#include "platform/audio/audio_clip.h"
#include "platform/net/url.h"
#include "platform/render/textures/texture_2d.h"

namespace Tessark {
namespace {

using Text = const std::string&;

template <class... Args>
void DeclareConstructor(Class<WWWEx>& c) {
  c.Constructor([](Args... arguments) { return Make<WWWEx>(Make<Download>(arguments...)); });
}

template <auto kGet>
void DeclareResult(Class<WWWEx>& c, std::string name) {
  c.Property(std::move(name), [](WWWEx& self) { return std::invoke(kGet, *self.www); });
}

/// A clip is always decoded whole and its source places it in space, so no hint changes it.
template <class... Hints>
void DeclareAudioClip(Class<WWWEx>& c, std::string_view name) {
  c.Method(name, [](WWWEx& self, Hints...) { return self.www->GetAudioClip(); });
}

void DeclareMedia(Class<WWWEx>& c) {
  c.Property("texture", [](WWWEx& self) { return self.www->GetTexture(true); });
  c.Property("textureNonReadable", [](WWWEx& self) { return self.www->GetTexture(false); });
  c.Method("LoadImageIntoTexture",
           [](WWWEx& self, Texture2D& texture) { texture.LoadImage(self.www->Content()); });
  for (const char* name : {"GetAudioClip", "GetAudioClipCompressed"}) {
    DeclareAudioClip<>(c, name);
    DeclareAudioClip<bool>(c, name);
  }
  DeclareAudioClip<bool, bool>(c, "GetAudioClip");
  DeclareAudioClip<bool, bool, AudioType>(c, "GetAudioClip");
  DeclareAudioClip<bool, AudioType>(c, "GetAudioClipCompressed");
}

Hash128 HashOf(int version) { return {fmt::format("{:032x}", static_cast<uint32_t>(version))}; }

/// The query often carries a token or a time, which make it no other bundle.
Shared<Download> Cached(Text url, const Hash128& hash, uint32_t crc) {
  return Make<Download>(url, CacheEntry(url.substr(0, url.find('?')), hash, crc));
}

void DeclareCache(Class<WWWEx>& c) {
  constexpr std::string_view kName = "LoadFromCacheOrDownload";
  c.Static(kName, [](Text url, int version) { return Cached(url, HashOf(version), 0); });
  c.Static(kName,
           [](Text url, int version, uint32_t crc) { return Cached(url, HashOf(version), crc); });
  c.Static(kName, [](Text url, const Hash128& hash) { return Cached(url, hash, 0); });
  c.Method<&Cached>(kName);
  c.Static(kName, [](Text url, const CachedBundle& bundle, uint32_t crc) {
    return Make<Download>(url, CacheEntry(bundle.name, bundle.hash, crc));
  });
}

}  // namespace

void WWWEx::Declare(Class<WWWEx>& c) {
  c.Name("Tessark.WWWEx").Base<HostObject>();
  DeclareConstructor<Text>(c);
  DeclareConstructor<Text, const Bytes&>(c);
  DeclareConstructor<Text, const WebForm&>(c);
  DeclareConstructor<Text, const Bytes&, const Download::Headers&>(c);
  c.Field<&WWWEx::www>("www", kScripted);

  DeclareResult<&Download::bundle>(c, "resBundle");
  DeclareResult<&Download::bytes>(c, "bytes");
  DeclareResult<&Download::bytes_downloaded>(c, "bytesDownloaded");
  DeclareResult<&Download::error>(c, "error");
  DeclareResult<&Download::IsDone>(c, "isDone");
  DeclareResult<&Download::progress>(c, "progress");
  DeclareResult<&Download::response_headers>(c, "responseHeaders");
  DeclareResult<&Download::text>(c, "text");
  DeclareResult<&Download::upload_progress>(c, "uploadProgress");
  DeclareResult<&Download::url>(c, "url");
  c.Property("keepWaiting", [](WWWEx& self) { return !self.www->IsDone(); });
  c.Property(
      "threadPriority", [](WWWEx& self) { return self.www->priority(); },
      [](WWWEx& self, DownloadPriority priority) { self.www->set_priority(priority); }, kScripted);
  c.Method("Dispose", [](WWWEx& self) { self.www->Dispose(); });

  c.Static("EscapeURL", [](Text s) { return Url::Escape(s); });
  c.Method<&Url::Escape>("EscapeURL");
  c.Static("UnEscapeURL", [](Text s) { return Url::Unescape(s); });
  c.Method<&Url::Unescape>("UnEscapeURL");
  DeclareMedia(c);
  DeclareCache(c);
}

}  // namespace Tessark
