#pragma once

#include <string>

#include "core/engine.h"

namespace Tessark {

/// The scripts' way into the engine log; "{0}" in a text stands for the first further argument.
struct Debugger {
  static void Declare(Class<Debugger>& c);
};

/// Component and child lookups by name, and callbacks, for the scripts.
struct LuaHelper {
  static void Declare(Class<LuaHelper>& c);
};

/// Lua's types by their numbers in its C interface.
enum class LuaEnumType {
  kNil,
  kBoolean,
  kLightUserdata,
  kNumber,
  kString,
  kTable,
  kFunction,
  kUserdata,
  kThread,
};
void Declare(Enum<LuaEnumType>& e);

/// A text as an object; it is accepted wherever a text is.
class TextObject : public HostObject {
 public:
  /// A host text of the script's text, for a member that takes one.
  explicit TextObject(std::string text) : text_(std::move(text)) {}

  std::string ToString() const override { return text_; }
  bool Equals(const HostObject& other) const override;

  static void Declare(Class<TextObject>& c);

 private:
  std::string text_;
};

/// Disposes of any object whose class offers the scripts a `Dispose`.
struct Disposable {
  static void Declare(Class<Disposable>& c);
};

}  // namespace Tessark
