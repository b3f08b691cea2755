#pragma once

#include <optional>
#include <string>

#include "bridge/script_message.h"
#include "platform/physics/plane/collider_2d.h"

namespace Tessark {

/// Sends the 2D contacts of its object as "physics." messages.
class CollisionCallBack : public ScriptComponent, public ContactListener2D {
 public:
  /// Mutes every instance.
  static inline bool stop_call_back = false;

  /// The messages carry the value that this had at the start, or at the last `SetTag`.
  std::optional<std::string> tag = "";

  /// Sets the text that the messages carry as their "tag"; nil carries none.
  void SetTag(std::optional<std::string> text);
  /// The text that the messages carry as their "tag".
  std::optional<std::string> GetTag() const { return tag; }

  static void Declare(Class<CollisionCallBack>& c);

 private:
  // A contact can come before the start, in the frame that creates the component.
  void OnCreate() override { SetTag(tag); }
  void OnStart() override { SetTag(tag); }

  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionStay2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerStay2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

  void Forward(const char* func_name, const auto& contact);

  MessageParameters dic;
};

}  // namespace Tessark
