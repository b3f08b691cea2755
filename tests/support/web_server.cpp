/*
 * Runs an httplib server inside the test process and answers its requests with functions that the
 * test supplies. The constructor binds a free port and returns once a thread is listening; `On`
 * and `Serve` then add routes under the mutex that each request also takes. `Simplify` turns a
 * request into plain maps for the handler, and `Answer` turns the reply into a fixed body or a
 * stream. `RunUntil` serves the other side, running the app's frames until its scripts see the
 * outcome.
 */
#include "support/web_server.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include "support/test_app.h"

namespace Tessark {
namespace {

using namespace std::chrono_literals;

// A plain map holds one value for a repeated header or field, and finds a header only in the case
// in which it was sent.
WebServer::Request Simplify(const httplib::Request& in) {
  WebServer::Request request{in.method,
                             in.body,
                             {in.headers.begin(), in.headers.end()},
                             {in.params.begin(), in.params.end()}};
  // A part of a multipart form replaces a parameter of the same name.
  for (const auto& [name, part] : in.files) request.form[name] = part.content;
  return request;
}

void Answer(const WebServer::Reply& reply, httplib::Response& out) {
  out.status = reply.status;
  out.headers.insert(reply.headers.begin(), reply.headers.end());
  if (!reply.stream) return out.set_content(reply.body, "text/plain");
  // The stream is copied because httplib calls the provider after the handler has returned and
  // `reply` is gone.
  const auto write = [stream = reply.stream](size_t offset, httplib::DataSink& sink) {
    try {
      const std::string block = stream(offset);
      if (block.empty() && sink.done) sink.done();
      return block.empty() || sink.write(block.data(), block.size());
    } catch (const std::exception&) {
      // Returning false makes httplib drop the connection, so the client sees a body cut short.
      return false;
    }
  };
  if (reply.length == 0) return out.set_chunked_content_provider("application/zip", write);
  out.set_content_provider(reply.length, "application/zip",
                           [write](size_t at, size_t, auto& sink) { return write(at, sink); });
}

}  // namespace

struct WebServer::Parts {
  std::unique_ptr<httplib::Server> server;
  /// Taken to add a route and before each request is routed, since a request from another
  /// process is ordered after the adding by nothing else that a thread checker can see.
  std::mutex routes;
  // Declared last, so it is joined first, while the server and the mutex it uses still exist.
  std::jthread thread;
};

WebServer::WebServer(const std::string& certificate, const std::string& key)
    : parts_(std::make_unique<Parts>()) {
  // Clients that heed proxy settings then reach this server directly.
  setenv("no_proxy", "127.0.0.1", 1);
  auto& server = parts_->server;
  server = key.empty() ? std::make_unique<httplib::Server>()
                       : std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
  // One request to a connection, so that no idle one holds up the end of a test.
  server->set_keep_alive_max_count(1);
  server->set_pre_routing_handler([&routes = parts_->routes](const auto&, auto&) {
    const std::lock_guard lock(routes);
    // Holding the lock for a moment is the whole purpose; routing goes on as usual.
    return httplib::Server::HandlerResponse::Unhandled;
  });
  const int port = server->bind_to_any_port("127.0.0.1");
  if (port < 0) throw Error("the test server cannot listen");
  url_ = fmt::format("{}://127.0.0.1:{}/", key.empty() ? "http" : "https", port);
  // The wait for a running server matters to the destructor: `stop` has no effect before that, and
  // joining the thread would then never end.
  parts_->thread = std::jthread([&server] { server->listen_after_bind(); });
  while (!server->is_running()) std::this_thread::yield();
}

// Makes `listen_after_bind` return, without which the thread could not be joined.
WebServer::~WebServer() { parts_->server->stop(); }

void WebServer::On(const std::string& name, std::function<Reply(const Request&)> handler) {
  const httplib::Server::Handler answer = [handler](const auto& in, auto& out) {
    Answer(handler(Simplify(in)), out);
  };
  const std::lock_guard lock(parts_->routes);
  // httplib reads the name as a regular expression, so a dot in it matches any character.
  parts_->server->Get("/" + name, answer).Post("/" + name, answer);
}

void WebServer::Serve(const std::string& folder) {
  const std::lock_guard lock(parts_->routes);
  parts_->server->set_mount_point("/", folder);
}

void RunUntil(TestApp& app, const std::string& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  // `not not` turns any value into a boolean, whose text is "True" when it holds.
  while (app.Lua("return not not (" + condition + ")") != "True") {
    if (std::chrono::steady_clock::now() > deadline) throw Error("never true: {}", condition);
    app.RunFrames();
    std::this_thread::sleep_for(1ms);
  }
}

}  // namespace Tessark
