/*
 * Runs a download from a web address, a local file or the bundle cache and turns its body into
 * text, textures, audio or bundles. A shared `Transfer` carries the request, the body and the
 * outcome between the download and whatever does the work. `Fetch` chooses the way by scheme; a
 * cached bundle is read from disk first and fetched only when that copy fails its check. `IsDone`
 * applies the size limit before it answers, and `TakeBody` then moves the body out of the
 * transfer.
 */
#include "platform/net/download.h"

#include <limits>

#include "platform/assets/file_stream.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/digest.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/net/url.h"
#include "platform/net/web_client.h"
#include "platform/render/textures/texture_2d.h"
#include "platform/system/application.h"
#include "platform/system/chores.h"

namespace Engine {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kFileScheme = "file://";

/// Appends the file to the transfer's body and then calls back, unless it is cancelled meanwhile.
Routine ReadFile(std::shared_ptr<Transfer> transfer, std::string path,
                 std::function<void(std::optional<std::string> failure)> then) {
  std::optional<std::string> failure;
  try {
    FileStream file(std::move(path));
    transfer->Expect(file.length());
    // With 10 bytes expected the block holds 11, so a read of 10 falls short and ends the loop in
    // the same frame. An empty file still gets a block of one; with a block of none, a count of 0
    // would never be less than its size and the loop would not end. The cap spreads a long file
    // over several frames.
    std::vector<uint8_t> block(std::min(transfer->expected + 1, Chores::kBytesPerFrame));
    while (true) {
      // Tested again after each wait, as the transfer may be cancelled between frames. Returning
      // here skips `then`, so a cancelled read of the cache does not go on to fetch.
      if (transfer->cancelled) co_return transfer->Fail("cancelled");
      const size_t count = file.Read(block);
      transfer->Append({block.data(), count});
      if (count < block.size()) break;
      co_await Wait::NextFrame();
    }
  } catch (const std::exception& thrown) {
    failure = thrown.what();
  }
  // Called outside the try, so that an error thrown by `then` is not taken for a failed read.
  then(std::move(failure));
}

/// Scripts join the scheme to a path as it is, so a "%" is an escape only where it must be.
std::string PathOf(std::string_view url) {
  const std::string path(url.substr(kFileScheme.size()));
  // A file that exists under the path as written wins, so "a%20b.txt" can be a real name.
  // Otherwise the path is unescaped, with each "+" written as "%2B" first so that it comes out as
  // a plus again.
  return Files::IsFile(path) ? path : Url::Unescape(ReplaceAll(path, "+", "%2B"));
}

void Fetch(const std::shared_ptr<Transfer>& transfer) {
  // The lowercase copy serves only to compare schemes. The path is taken from the original
  // address, since case can matter in file names.
  const std::string url = ToLower(transfer->request.url);
  if (url.find('\0') != url.npos) {
    transfer->Fail("an address cannot hold a zero byte");
  } else if (url.starts_with("http://") || url.starts_with("https://")) {
    Use<WebClient>().Start(transfer);
  } else if (url.starts_with(kFileScheme) && !transfer->request.body) {
    Use<Chores>().Add(ReadFile(transfer, PathOf(transfer->request.url), [transfer](auto failure) {
      failure ? transfer->Fail(*failure) : transfer->Succeed();
    }));
  } else {
    transfer->Fail("only http, https and file addresses can be fetched, and no file posted to");
  }
}

/// Ends the transfer with what was read from the cache, or fetches when that is no good.
void FinishFromCache(const std::shared_ptr<Transfer>& transfer, const CacheEntry& entry) {
  try {
    entry.Check(transfer->body);
    transfer->done = true;
  } catch (const std::exception&) {
    // Emptied so that the fetched bytes do not follow the rejected ones, and progress starts again
    // from 0.
    transfer->body.clear();
    transfer->received = transfer->expected = 0;
    Fetch(transfer);
  }
}

// The body is set even when it is empty, and that alone makes `Fetch` refuse a file address.
WebRequest Post(std::string url, const Bytes& body, const Download::Headers& headers) {
  WebRequest request{std::move(url), std::string(ToText(body))};
  for (const auto& [name, value] : headers) {
    // The `sv` suffix keeps the zero byte in the set, where a plain C string would end before it.
    // A line break would start another header, and a colon would end the name early.
    if (name.empty() || name.find_first_of(":\r\n\0"sv) != name.npos ||
        value.find_first_of("\r\n\0"sv) != value.npos) {
      throw Error("a request header must be one line with one name");
    }
    request.headers.emplace_back(name, value);
  }
  return request;
}

float StallSeconds() { return Application::settings().download_stall_seconds; }

float Fraction(size_t part, size_t whole) {
  // An unknown size, 0, counts as no progress; 150 bytes of an expected 100 give 1.
  return whole == 0 ? 0 : Clamp01(static_cast<float>(part) / static_cast<float>(whole));
}

}  // namespace

void Declare(Enum<AudioType>& e) {
  e.Name("Engine.AudioType");
  e.Value("Unknown", AudioType::kUnknown);
  e.Value("Wav", AudioType::kWav);
  e.Value("Ogg", AudioType::kOgg);
  e.Value("Flac", AudioType::kFlac);
  e.Value("Mp3", AudioType::kMp3);
  e.Value("Aiff", AudioType::kAiff);
}

void Declare(Enum<DownloadPriority>& e) {
  e.Name("Engine.DownloadPriority");
  e.Value("Low", DownloadPriority::kLow);
  e.Value("BelowNormal", DownloadPriority::kBelowNormal);
  e.Value("Normal", DownloadPriority::kNormal);
  e.Value("High", DownloadPriority::kHigh);
}

Download::Download(WebRequest request) {
  // Priority and limit come before `Fetch`, which hands the transfer on at once.
  set_priority(DownloadPriority::kNormal);
  set_size_limit(Application::settings().download_max_bytes);
  transfer_->request = std::move(request);
  Fetch(transfer_);
}

Download::Download(std::string url, const Bytes& body, const Headers& headers)
    : Download(Post(std::move(url), body, headers)) {}

Download::Download(std::string url, const CacheEntry& entry) {
  set_priority(DownloadPriority::kNormal);
  set_size_limit(Application::settings().download_max_bytes);
  transfer_->request.url = std::move(url);
  // The entry is copied, as the transfer may outlive the argument. `Check` throws before `Store`
  // is reached, so bytes that fail are not cached.
  transfer_->accept = [entry](std::span<const uint8_t> bytes) {
    entry.Check(bytes);
    entry.Store(bytes);
  };
  // The read's own failure is ignored: `FinishFromCache` judges by the body alone.
  Use<Chores>().Add(ReadFile(transfer_, entry.path(), [transfer = transfer_, entry](auto) {
    FinishFromCache(transfer, entry);
  }));
}

bool Download::IsDone() const {
  // Disposed counts as done, so a script that waits for the end does not wait forever.
  if (disposed_) return true;
  // A body may have arrived whole before the script lowered the limit.
  transfer_->EnforceLimit();
  return transfer_->done;
}

void Download::set_size_limit(int64_t limit) {
  // Refused before the cast: -1 would become the largest unsigned number and quietly turn into the
  // ceiling.
  if (limit < 0) throw Error("a size limit cannot be negative");
  const auto ceiling = static_cast<uint64_t>(Application::settings().download_max_bytes);
  transfer_->limit =
      std::min({static_cast<uint64_t>(limit), ceiling, uint64_t{Transfer::kMaxBytes}});
}

void Download::set_file(std::string path) {
  if (path.empty()) throw Error("a download's file needs a path");
  if (!file_.empty()) throw Error("a download's file is set once");
  // Here `accept` marks a download made from a cache entry, as that constructor sets it.
  if (transfer_->accept) throw Error("a cached bundle is kept in memory");
  if (disposed_) throw Error("the download has been disposed of");
  if (!bytes_.items().empty()) throw Error("the body has been taken from the download already");
  file_ = std::move(path);
  transfer_->WriteInto(file_);
}

float Download::progress() const {
  return IsDone() ? 1 : Fraction(transfer_->received, transfer_->expected);
}

float Download::upload_progress() const {
  const std::optional<std::string>& body = transfer_->request.body;
  return IsDone() ? 1 : Fraction(transfer_->sent, body ? body->size() : 0);
}

std::optional<std::string> Download::error() const {
  if (disposed_) return "the download has been disposed of";
  return IsDone() ? transfer_->error : std::nullopt;
}

Download::Headers Download::response_headers() const {
  Headers headers;
  if (!HasResults()) return headers;
  for (const auto& [name, value] : transfer_->response_headers) {
    // Joins repeated headers in order: "a" and then "b" under one name read "a, b".
    headers[name] = headers.Contains(name) ? headers[name] + ", " + value : value;
  }
  return headers;
}

void Download::TakeBody() {
  // The exchange leaves the transfer's body empty, so a later call keeps `bytes_` as it is.
  if (HasResults() && !transfer_->body.empty()) bytes_ = std::exchange(transfer_->body, {});
}

const Bytes& Download::bytes() {
  TakeBody();
  // `file_read_` records the read, not the size of `bytes_`, so an empty file is not read again.
  if (HasResults() && !transfer_->error && !file_.empty() && !file_read_) {
    FileStream stream(file_);
    std::vector<uint8_t> body(static_cast<size_t>(stream.length()));
    body.resize(stream.Read(body));
    bytes_ = std::move(body);
    file_read_ = true;
  }
  return bytes_;
}

std::string Download::text() { return DecodeMarkedText(ToText(bytes())); }

// Stricter than `bytes`: throws while the download runs or after it fails. The view points into
// `bytes_`, so it must not be kept past `Dispose`.
std::string_view Download::Content() {
  if (!IsDone()) throw Error("the download is not done");
  if (error()) throw Error("the download has failed: {}", *error());
  return ToText(bytes());
}

std::optional<std::string> Download::md5() {
  if (!HasResults() || transfer_->error) return std::nullopt;
  if (md5_.empty()) {
    // A body sent to a file already has its digest in the transfer, so the file need not be
    // loaded.
    md5_ = Digest::Hex(file_.empty() ? Digest::Md5(Content()) : transfer_->file_md5);
  }
  return md5_;
}

Shared<Texture2D> Download::GetTexture(bool readable) {
  const Shared<Texture2D> texture = Make<Texture2D>();
  texture->LoadImage(Content());
  if (!readable) texture->MakeUnreadable();
  return texture;
}

Shared<AudioClip> Download::GetAudioClip() {
  return AudioClip::FromBytes(Content(), "the download");
}

Shared<Bundle> Download::bundle() {
  if (!IsDone() || error()) return nullptr;
  // The optional tells "not tried yet" from a null bundle, so a body that is no bundle is parsed
  // and warned about once.
  if (bundle_) return *bundle_;
  try {
    ArchiveReader reader(Content(), Application::settings().bundle_max_unpacked_bytes);
    reader.Advance(std::numeric_limits<size_t>::max());
    return bundle_.emplace(Make<Bundle>(reader.TakeFiles()));
  } catch (const Error& failure) {
    Log::Warning("the download is no bundle: {}", failure.what());
    return bundle_.emplace();
  }
}

void Download::Dispose() {
  // Moves a finished body out of the transfer first, so that clearing `bytes_` lets go of it too.
  TakeBody();
  bytes_ = Bytes();
  md5_.clear();
  bundle_.reset();
  disposed_ = true;
  transfer_->Cancel();
}

void Download::Declare(Class<Download>& c) {
  c.Name("Engine.Download").Base<HostObject>();
  c.Constructor<std::string>();
  c.Constructor<std::string, const Bytes&>();
  c.Constructor<std::string, const WebForm&>();
  c.Constructor<std::string, const Bytes&, const Headers&>();
  c.Property<&Download::url>("url");
  c.Property<&Download::IsDone>("is_done");
  c.Property<&Download::bytes_downloaded>("bytes_downloaded");
  c.Property<&Download::progress>("progress");
  c.Property<&Download::upload_progress>("upload_progress");
  c.Property<&Download::priority, &Download::set_priority>("priority", kScripted);
  c.Property<&Download::size_limit, &Download::set_size_limit>("size_limit", kScripted);
  c.Property<&Download::file, &Download::set_file>("file", kScripted);
  // So that a script's own deadlines can allow for it.
  /// How long, in seconds, a download may go without moving a byte before it fails: app.json's
  /// `download_stall_seconds`, 30 by default.
  c.Property<&StallSeconds>("stall_seconds");
  c.Property<&Download::error>("error");
  c.Property<&Download::response_headers>("response_headers");
  // Reading these can take real work: the first read may load the file, compute the digest or
  // unpack the bundle.
  c.Property<&Download::bytes>("bytes");
  c.Property<&Download::text>("text");
  c.Property<&Download::md5>("md5");
  c.Property<&Download::bundle>("bundle");
  c.Method<&Download::GetTexture>("GetTexture");
  c.Method<&Download::GetAudioClip>("GetAudioClip");
  c.Method<&Download::Dispose>("Dispose");
}

}  // namespace Engine
