#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/assets/bundle.h"
#include "platform/net/bundle_cache.h"
#include "platform/net/transfer.h"
#include "platform/net/web_form.h"
#include "platform/reflect/dictionary.h"

namespace Engine {

class AudioClip;
class Texture2D;

/// What a script expects a sound file to be. The decoder goes by the bytes.
enum class AudioType { kUnknown, kWav, kOgg, kFlac, kMp3, kAiff };
void Declare(Enum<AudioType>& e);

/// How soon the background thread serves a transfer.
enum class DownloadPriority { kLow, kBelowNormal, kNormal, kHigh };
void Declare(Enum<DownloadPriority>& e);

/// Fetches one http, https or file address, without ever making a frame wait. It starts when it is
/// made and stops when it is dropped. A small file is done by the next frame.
class Download : public HostObject {
 public:
  using Headers = Dictionary<std::string, std::string>;

  explicit Download(std::string url) : Download(WebRequest{std::move(url)}) {}
  Download(std::string url, const Bytes& body, const Headers& headers = {});
  Download(std::string url, const WebForm& form) : Download(form.PostTo(std::move(url))) {}

  /// Takes the bundle from the cache, or else downloads it and keeps it there.
  Download(std::string url, const CacheEntry& entry);

  ~Download() override { transfer_->Cancel(); }

  /// The address that it asked for.
  const std::string& url() const { return transfer_->request.url; }
  /// Whether it has ended, by success, failure or disposal; it never starts again.
  bool IsDone() const;
  /// How many bytes of the answer's body have arrived so far.
  int bytes_downloaded() const { return static_cast<int>(transfer_->received); }

  /// The most bytes that this download may bring: app.json's `download_max_bytes` unless lowered.
  /// A download that would bring more fails as soon as that is known.
  int64_t size_limit() const { return static_cast<int64_t>(transfer_->limit.load()); }
  void set_size_limit(int64_t limit);

  /// Where the body goes as it arrives, in place of memory: the file is replaced once the whole
  /// body has come and been synced, and stays as it was when the download fails. Empty for a body
  /// held in memory. It can be set once, before the body is taken, and not for a cached bundle;
  /// `bytes` then reads the file.
  const std::string& file() const { return file_; }
  void set_file(std::string path);

  /// From 0 to 1; 0 until the end when the server tells no size.
  float progress() const;
  /// How much of the request's body has been sent, from 0 to 1; 1 once done, and 0 for a
  /// request without a body until then.
  float upload_progress() const;

  /// How soon the background thread serves the transfer.
  DownloadPriority priority() const { return DownloadPriority{transfer_->priority.load()}; }
  void set_priority(DownloadPriority priority) { transfer_->priority = static_cast<int>(priority); }

  /// The results are none or empty until the download is done. After a failure only the answer
  /// that came with a status of 400 or more is kept.
  std::optional<std::string> error() const;
  /// The answer's headers by name, the values of a repeated one joined by ", "; empty until
  /// done.
  Headers response_headers() const;
  /// The download's own array, not a copy; a download into a file reads it the first time.
  const Bytes& bytes();
  /// The content as UTF-8 text; empty until the download is done.
  std::string text();

  /// The bytes of a download that has succeeded; otherwise throws.
  std::string_view Content();

  /// The MD5 of the body in 32 lowercase hexadecimal digits, once the download has succeeded, and
  /// none before. A download into a file hashes its body as it arrives, and so never reads it back.
  std::optional<std::string> md5();

  /// Each decodes the content anew, and throws when it is of another kind.
  Shared<Texture2D> GetTexture(bool readable);
  Shared<AudioClip> GetAudioClip();

  /// None unless the download has brought a zip archive.
  Shared<Bundle> bundle();

  /// Ends the transfer and lets go of the results.
  void Dispose();

  static void Declare(Class<Download>& c);

 private:
  explicit Download(WebRequest request);

  bool HasResults() const { return !disposed_ && IsDone(); }
  /// Moves a body held in memory into `bytes_`, once it is there whole.
  void TakeBody();

  std::shared_ptr<Transfer> transfer_ = std::make_shared<Transfer>();
  bool disposed_ = false;
  std::string file_;
  bool file_read_ = false;
  Bytes bytes_;
  std::string md5_;
  std::optional<Shared<Bundle>> bundle_;
};

}  // namespace Engine
