#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Tessark {

class TestApp;

/// An HTTP server on the loopback interface. Its handlers run on threads of its own.
class WebServer {
 public:
  struct Request {
    std::string method;
    std::string body;
    std::map<std::string, std::string> headers;
    /// The fields and files of a form, as the server has parsed them.
    std::map<std::string, std::string> form;
  };

  struct Reply {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
    /// In place of `body`: gives block after block and then an empty one, or throws to hang up.
    std::function<std::string(size_t offset)> stream;
    /// What a stream announces; 0 sends it in chunks.
    size_t length = 0;
  };

  /// With a certificate and its key, given as files, it speaks HTTPS.
  explicit WebServer(const std::string& certificate = {}, const std::string& key = {});
  ~WebServer();

  /// Ends with a slash.
  const std::string& url() const { return url_; }

  /// Both come before the first request.
  void On(const std::string& name, std::function<Reply(const Request&)> handler);
  void Serve(const std::string& folder);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  std::string url_;
};

/// Runs frames until a Lua expression is true, giving other threads time. Throws when it never is.
void RunUntil(TestApp& app, const std::string& condition);

}  // namespace Tessark
