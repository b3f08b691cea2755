#pragma once

#include <string>

#include "platform/reflect/class.h"

namespace Engine {

/// What the engine owns or loads: scene objects, their components, and assets.
class Object : public HostObject {
 public:
  virtual const std::string& name() const = 0;
  virtual void set_name(std::string name) = 0;

  /// Destroys the object at the end of the frame; until then it is whole.
  virtual void Destroy() = 0;

  /// A copy of the object; for a component, its counterpart on a copy of its scene object.
  virtual Value Clone() = 0;

  std::string ToString() const override;

  static void Declare(Class<Object>& c);
};

}  // namespace Engine
