/*
 * Runs Python's file server as a child process and builds the address for tests from the port it
 * prints.
 */
#include "support/static_server.h"

#include <regex>
#include <stdexcept>

namespace Tessark {

// `-u` stops Python from holding back the line with the port in a buffer.
StaticServer::StaticServer(const std::string& folder, const std::string& log_file)
    : process_(std::make_unique<ChildProcess>(
          std::vector<std::string>{"python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
                                   "--directory", folder},
          log_file)) {
  // Port 0 lets the system choose; the server prints the one it took.
  const std::regex listening("port ([0-9]+)");
  std::smatch port;
  // This text follows the port on its line, so the number is complete once it appears.
  if (!process_->WaitForOutput(") ...", Patience(std::chrono::seconds(3)))) {
    throw std::runtime_error("the file server did not start: " + process_->Output());
  }
  const std::string output = process_->Output();
  if (!std::regex_search(output, port, listening)) throw std::runtime_error(output);
  url_ = "http://127.0.0.1:" + port[1].str() + "/";
}

}  // namespace Tessark
