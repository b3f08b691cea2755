/*
 * Runs transfers through curl's multi interface on one thread. Start puts a transfer in a queue
 * under the mutex and wakes the thread; Run takes it out when there is room and wraps it in an
 * Exchange, which ties it to a curl handle. Within curl_multi_perform the body reaches the
 * transfer through OnData; Finish then settles the outcome, and Watch tells when the Exchange can
 * be dropped.
 */
#include "platform/net/web_client.h"

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <list>

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kMaxRunning = 32;
constexpr long kMaxRedirects = 10;
constexpr long kFirstFailureStatus = 400;
// Bounds how late a cancelled or stalled transfer is noticed, since neither wakes the poll.
constexpr int kBusyPollMilliseconds = 100;
constexpr int kIdlePollMilliseconds = 60'000;

/// One transfer while the library works on it.
class Exchange {
 public:
  // The handle joins the multi handle last: if an option throws before that, the destructor does
  // not run, and there is nothing to remove.
  Exchange(CURLM* multi, std::shared_ptr<Transfer> transfer, float stall_seconds)
      : multi_(multi), transfer_(std::move(transfer)), patience_(stall_seconds) {
    if (!easy_) throw Error("cannot start a transfer");
    SetRequest(transfer_->request);
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_ERRORBUFFER, reason_.data());
    Set(CURLOPT_WRITEFUNCTION, OnData);
    Set(CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi_, easy_.get());
  }
  // Curl keeps the address of this object, which must therefore stay in place, as it does in a
  // std::list.
  Exchange(const Exchange&) = delete;
  ~Exchange() { curl_multi_remove_handle(multi_, easy_.get()); }

  static Exchange& Of(CURL* easy) {
    char* self = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
    return *reinterpret_cast<Exchange*>(self);
  }

  void Finish(CURLcode result) {
    // OnData may have failed the transfer already, with a reason that says more than curl's write
    // error.
    if (transfer_->done) return;
    if (result != CURLE_OK) {
      return transfer_->Fail(reason_[0] ? reason_.data() : curl_easy_strerror(result));
    }
    // The -1 asks for the headers of the last response, not those of redirects. They are stored
    // before the transfer is marked done, since its owner may read them from then on.
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(easy_.get(), CURLH_HEADER, -1, header));) {
      transfer_->response_headers.emplace_back(header->name, header->value);
    }
    const long status = Info<long>(CURLINFO_RESPONSE_CODE);
    if (status < kFirstFailureStatus) return transfer_->Succeed();
    // The body is kept: it is whole, and often says what went wrong.
    transfer_->Refuse(fmt::format("HTTP status {}", status));
  }

  /// Notes the progress, and gives up on a server that has stalled. Returns whether it is over.
  bool Watch() {
    if (!transfer_->done && transfer_->cancelled) transfer_->Fail("cancelled");
    if (transfer_->done) return true;
    transfer_->sent = Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T);
    const size_t moved = transfer_->sent + transfer_->received;
    // A change either way counts as movement. The wait for the first byte does not, so a server
    // that never answers also runs out of patience.
    if (std::exchange(moved_, moved) != moved) last_move_ = Clock::now();
    if (Clock::now() - last_move_ > patience_) transfer_->Fail("the server has stalled");
    return transfer_->done;
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    const CURLcode result = curl_easy_setopt(easy_.get(), option, value);
    if (result != CURLE_OK) throw Error("{}", curl_easy_strerror(result));
  }

  template <class T>
  T Info(CURLINFO what) const {
    T value = 0;
    curl_easy_getinfo(easy_.get(), what, &value);
    return value;
  }

  void SetRequest(const WebRequest& request) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, ToLower(request.url).starts_with("https:") ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    if (request.body) {
      // The size lets a body hold zero bytes. Curl does not copy the body, which the shared
      // transfer keeps alive.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
      Set(CURLOPT_POSTFIELDS, request.body->data());
    }
    for (const auto& [name, value] : request.headers) {
      // To the library "name:" removes a header, and "name;" is an empty one.
      const std::string line = value.empty() ? name + ";" : name + ": " + value;
      // Appending returns the head of the same list, so the pointer is released first, or reset
      // would free the list it is given.
      headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }

  static size_t OnData(char* data, size_t, size_t size, void* exchange) {
    const auto& self = *static_cast<Exchange*>(exchange);
    Transfer& transfer = *self.transfer_;
    try {
      const auto announced = self.Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
      if (announced > 0 && transfer.received == 0) transfer.Expect(announced);
      transfer.Append({reinterpret_cast<const uint8_t*>(data), size});
      return size;
    } catch (const std::exception& failure) {
      transfer.Fail(failure.what());
      // A count other than the block's size makes curl end the transfer; an exception must not
      // pass through its C code.
      return 0;
    }
  }

  CURLM* multi_;
  std::shared_ptr<Transfer> transfer_;
  std::chrono::duration<float> patience_;
  Clock::time_point last_move_ = Clock::now();
  size_t moved_ = 0;
  std::array<char, CURL_ERROR_SIZE> reason_{};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr,
                                                                       curl_slist_free_all};
  // Declared last and so destroyed first, while the header list and the error buffer that it
  // points to still exist.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

WebClient::WebClient() {
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (started == CURLE_OK) multi_.reset(curl_multi_init(), curl_multi_cleanup);
  if (!multi_) throw Error("cannot start the web client");
  thread_ = std::jthread(std::bind_front(&WebClient::Run, this));
}

void WebClient::Start(std::shared_ptr<Transfer> transfer) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(transfer));
  // Without this an idle thread could sleep on for up to a minute.
  curl_multi_wakeup(multi_.get());
}

std::shared_ptr<Transfer> WebClient::TakeMostUrgent() {
  const std::lock_guard lock(mutex_);
  std::erase_if(waiting_, [](const auto& transfer) { return transfer->cancelled.load(); });
  // Of equals the first is found, so transfers of one priority start in the order they came.
  const auto found = std::ranges::max_element(
      waiting_, {}, [](const auto& transfer) { return transfer->priority.load(); });
  if (found == waiting_.end()) return nullptr;
  std::shared_ptr<Transfer> transfer = std::move(*found);
  waiting_.erase(found);
  return transfer;
}

void WebClient::Run(std::stop_token stop) {
  CURLM* multi = multi_.get();
  const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
  std::list<Exchange> running;
  while (!stop.stop_requested()) {
    int count = 0;
    curl_multi_perform(multi, &count);
    // Results are read before an Exchange is removed, since removing a handle makes its message
    // invalid.
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
      Exchange::Of(message->easy_handle).Finish(message->data.result);
    }
    running.remove_if(std::mem_fn(&Exchange::Watch));
    for (std::shared_ptr<Transfer> next;
         running.size() < kMaxRunning && (next = TakeMostUrgent());) {
      try {
        running.emplace_back(multi, next, stall_seconds_);
      } catch (const std::exception& failure) {
        next->Fail(failure.what());
      }
    }
    const int timeout = running.empty() ? kIdlePollMilliseconds : kBusyPollMilliseconds;
    curl_multi_poll(multi, nullptr, 0, timeout, nullptr);
  }
}

}  // namespace Engine
