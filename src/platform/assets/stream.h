#pragma once

#include <cstdint>
#include <span>

#include "platform/reflect/host_object.h"

namespace Engine {

/// Bytes that are read in blocks, from any position. Failures throw.
class Stream : public HostObject {
 public:
  virtual int64_t length() const = 0;
  virtual int64_t position() const = 0;
  virtual void Seek(int64_t position) = 0;

  /// Returns how many bytes it read: fewer than fit only at the end.
  virtual size_t Read(std::span<uint8_t> block) = 0;

 protected:
  Stream() = default;
};

}  // namespace Engine
