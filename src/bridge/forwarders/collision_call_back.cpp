/*
 * Turns the 2D contact callbacks of the object into messages for the scripts. Each callback only
 * picks a message name; `Forward` adds the stored parameters, the object and the contact itself.
 * `SetTag` has to run before the first contact, as it fills those parameters.
 */
#include "bridge/forwarders/collision_call_back.h"

#include "bridge/sdk.h"

namespace Tessark {

void CollisionCallBack::SetTag(std::optional<std::string> text) {
  tag = std::move(text);
  // Built once per tag and not per contact, since a lasting contact can report again and again.
  dic = {{"tag", ToValue(tag)}};
}

// A template because collisions bring a `Collision2D` and triggers the other `Collider2D`. A muted
// contact is dropped, not kept for later.
void CollisionCallBack::Forward(const char* func_name, const auto& contact) {
  if (!stop_call_back) SDK::Send(func_name, dic, object(), contact);
}

void CollisionCallBack::OnCollisionEnter2D(const Collision2D& collision) {
  Forward("physics.OnCollisionEnter2D", collision);
}

void CollisionCallBack::OnCollisionStay2D(const Collision2D& collision) {
  Forward("physics.OnCollisionStay2D", collision);
}

void CollisionCallBack::OnCollisionExit2D(const Collision2D& collision) {
  Forward("physics.OnCollisionExit2D", collision);
}

void CollisionCallBack::OnTriggerEnter2D(Collider2D& other) {
  Forward("physics.OnTriggerEnter2D", other);
}

void CollisionCallBack::OnTriggerStay2D(Collider2D& other) {
  Forward("physics.OnTriggerStay2D", other);
}

void CollisionCallBack::OnTriggerExit2D(Collider2D& other) {
  Forward("physics.OnTriggerExit2D", other);
}

void CollisionCallBack::Declare(Class<CollisionCallBack>& c) {
  c.Name("Tessark.CollisionCallBack").Base<ScriptComponent>();
  c.Field<&CollisionCallBack::stop_call_back>("stop_call_back", kScripted);
  c.Field<&CollisionCallBack::tag>("tag");
  c.Method<&CollisionCallBack::SetTag>("SetTag");
  c.Method<&CollisionCallBack::GetTag>("GetTag");
}

}  // namespace Tessark
