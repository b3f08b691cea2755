#pragma once

#include <optional>
#include <string>

#include "core/lua/lua_function.h"
#include "platform/physics/space/collider.h"

namespace Tessark {

/// Calls script functions when the collider on its object is pressed, unless UI covers the pointer.
/// UI with the tag "not_cover", or in layer 31, never does.
class ClickCallBack : public ScriptComponent, public ColliderPointerListener {
 public:
  /// By "pointer_down", "pointer_up" and "click"; none until the first registration.
  std::optional<Dictionary<std::string, Shared<LuaFunction>>> callbacks;
  /// Otherwise only UI that comes later in the hierarchy than the object covers it.
  bool uiAllCover = false;

  /// Calls `func()` on `eventType`, "pointer_down", "pointer_up" or "click", in place of the
  /// function before; `func` may not be nil.
  void RegisteEvent(const std::string& eventType, Shared<LuaFunction> func);

  void OnColliderDown() override { Tell("pointer_down"); }
  void OnColliderUp() override { Tell("pointer_up"); }
  void OnColliderClick() override { Tell("click"); }

  static void Declare(Class<ClickCallBack>& c);

 private:
  void Tell(const std::string& key);
  bool IsCoveredBy(const SceneObject& element) const;
};

}  // namespace Tessark
