#pragma once

#include <optional>
#include <string>

#include "platform/reflect/list.h"

namespace Engine {

/// Fetches one address. A "file://" address is done by the next frame.
class Download : public HostObject {
 public:
  explicit Download(std::string url);

  bool IsDone() const;
  const std::optional<std::string>& error() const { return error_; }
  const Bytes& bytes() const { return bytes_; }

  static void Declare(Class<Download>& c);

 private:
  std::string url_;
  int start_frame_;
  std::optional<std::string> error_;
  Bytes bytes_;
};

}  // namespace Engine
