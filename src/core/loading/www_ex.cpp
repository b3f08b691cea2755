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
  /// The content decoded as an image, into a new texture that scripts can read; raises an error
  /// when it is no image or the download failed.
  c.Property("texture", [](WWWEx& self) { return self.www->GetTexture(true); });
  /// The same, as a texture that scripts cannot read.
  c.Property("textureNonReadable", [](WWWEx& self) { return self.www->GetTexture(false); });
  /// Decodes the content as an image into `texture`, which takes its size; raises an error as
  /// `texture` does.
  c.Method("LoadImageIntoTexture",
           [](WWWEx& self, Texture2D& texture) { texture.LoadImage(self.www->Content()); });
  /// The content decoded as a sound clip whole; the hints of 3D, streaming and type change
  /// nothing, since the decoder goes by the bytes. Raises an error when it is no sound.
  DeclareAudioClip<>(c, "GetAudioClip");
  DeclareAudioClip<bool>(c, "GetAudioClip");
  DeclareAudioClip<bool, bool>(c, "GetAudioClip");
  DeclareAudioClip<bool, bool, AudioType>(c, "GetAudioClip");
  /// The same as `GetAudioClip`.
  DeclareAudioClip<>(c, "GetAudioClipCompressed");
  DeclareAudioClip<bool>(c, "GetAudioClipCompressed");
  DeclareAudioClip<bool, AudioType>(c, "GetAudioClipCompressed");
}

Hash128 HashOf(int version) { return {fmt::format("{:032x}", static_cast<uint32_t>(version))}; }

/// The query often carries a token or a time, which make it no other bundle.
Shared<Download> Cached(Text url, const Hash128& hash, uint32_t crc) {
  return Make<Download>(url, CacheEntry(url.substr(0, url.find('?')), hash, crc));
}

void DeclareCache(Class<WWWEx>& c) {
  constexpr std::string_view kName = "LoadFromCacheOrDownload";
  /// A download of a bundle through the cache: the cached copy of `url`, without its query, whose
  /// version or hash and CRC match, or else a download that is then kept there.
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
  /// Starts to fetch `url`: with a body of bytes or of form fields it posts them, with headers too.
  /// The download runs on a background thread and never makes a frame wait.
  DeclareConstructor<Text>(c);
  DeclareConstructor<Text, const Bytes&>(c);
  DeclareConstructor<Text, const WebForm&>(c);
  DeclareConstructor<Text, const Bytes&, const Download::Headers&>(c);
  /// The engine's download that every member forwards to.
  c.Field<&WWWEx::www>("www", kScripted);

  /// The bundle that the download brought, or nil unless it brought a zip archive and is done.
  DeclareResult<&Download::bundle>(c, "resBundle");
  /// The content as an array of bytes, the download's own; empty until it is done.
  DeclareResult<&Download::bytes>(c, "bytes");
  /// How many bytes have come so far.
  DeclareResult<&Download::bytes_downloaded>(c, "bytesDownloaded");
  /// Why the download failed, or nil while it has not.
  DeclareResult<&Download::error>(c, "error");
  /// Whether the download has ended, with success or failure.
  DeclareResult<&Download::IsDone>(c, "isDone");
  /// From 0 to 1; 0 until the end when the server tells no size.
  DeclareResult<&Download::progress>(c, "progress");
  /// The answer's headers by name; empty until it is done.
  DeclareResult<&Download::response_headers>(c, "responseHeaders");
  /// The content as UTF-8 text; empty until it is done.
  DeclareResult<&Download::text>(c, "text");
  /// From 0 to 1, how much of the posted body has gone.
  DeclareResult<&Download::upload_progress>(c, "uploadProgress");
  /// The address as it was given.
  DeclareResult<&Download::url>(c, "url");
  /// Whether a routine that waits for the download has to wait on: true until it is done.
  c.Property("keepWaiting", [](WWWEx& self) { return !self.www->IsDone(); });
  /// How soon the background thread serves the transfer.
  c.Property(
      "threadPriority", [](WWWEx& self) { return self.www->priority(); },
      [](WWWEx& self, DownloadPriority priority) { self.www->set_priority(priority); }, kScripted);
  /// Ends the transfer and lets go of the results.
  c.Method("Dispose", [](WWWEx& self) { self.www->Dispose(); });

  /// The text, in UTF-8, with a space as "+" and every other byte outside letters, digits and
  /// "-_.~" as %XX.
  c.Static("EscapeURL", [](Text s) { return Url::Escape(s); });
  c.Method<&Url::Escape>("EscapeURL");
  /// The way back: "+" becomes a space and %XX its byte; a "%" without two hexadecimal digits
  /// stays.
  c.Static("UnEscapeURL", [](Text s) { return Url::Unescape(s); });
  c.Method<&Url::Unescape>("UnEscapeURL");
  DeclareMedia(c);
  DeclareCache(c);
}

}  // namespace Tessark
