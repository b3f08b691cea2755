/*
 * Turns a JSON message into a typed call on the listener. OnChannelResult finds the method that
 * "callback" names, lets ReadArgument build the argument from the method's parameter type, and
 * calls it through reflection. What Declare lists therefore decides what a message can run.
 */
#include "platform/services/channel/channel_listener.h"

#include "platform/base/json.h"

namespace Engine::Channel {
namespace {

Value Member(const Json::Texts& members, const std::string& name) {
  const auto found = members.find(name);
  return found == members.end() ? Value() : Value(found->second);
}

/// A record with the members as its fields, or for a plain text the member "text".
Value ReadArgument(const Json::Texts& members, const ValueType& type) {
  if (type.form != ValueType::kObject) return Member(members, "text");
  const Shared<HostObject> record = type.type().CreateShared();
  for (const Field& field : type.type().fields) {
    const Value member = Member(members, field.name);
    // Runs for absent members too, with an empty Value; members that match no field are ignored.
    field.set(record.get(), &member);
  }
  return Value(record);
}

}  // namespace

void Listener::OnChannelResult(const std::string& json) {
  Json::Texts members = Json::ReadTexts(json);
  const Type& listener = TypeOf<Listener>();
  const Method* callback = listener.FindMethod(members["callback"]);
  // Checks the owner and access so that a message cannot run methods declared by other types, or
  // OnChannelResult itself, which is hidden.
  if (!callback || callback->owner != &listener || callback->access != kScripted) {
    throw Error("the channel's result names no callback");
  }
  const Overload& call = callback->overloads.front();
  // The callbacks take one parameter or none, so a single Value is enough for the call.
  const Value argument =
      call.parameters.empty() ? Value() : ReadArgument(members, *call.parameters.front());
  call.call(this, &argument);
}

void Listener::Declare(Class<Listener>& c) {
  c.Name("Channel.Listener").Base<ScriptComponent>();
  c.Method<&Listener::OnChannelResult>("OnChannelResult", kHidden);
  // These names must match the "callback" texts that the platform side sends; one that matches
  // nothing ends in the error above.
  c.Method<&Listener::onInitSuccess>("onInitSuccess");
  c.Method<&Listener::onInitFailed>("onInitFailed");
  c.Method<&Listener::onLoginSuccess>("onLoginSuccess");
  c.Method<&Listener::onSwitchAccountSuccess>("onSwitchAccountSuccess");
  c.Method<&Listener::onLoginFailed>("onLoginFailed");
  c.Method<&Listener::onLogoutSuccess>("onLogoutSuccess");
  c.Method<&Listener::onSucceed>("onSucceed");
  c.Method<&Listener::onFailed>("onFailed");
  c.Method<&Listener::onPaySuccess>("onPaySuccess");
  c.Method<&Listener::onPayFailed>("onPayFailed");
  c.Method<&Listener::onPayCancel>("onPayCancel");
  c.Method<&Listener::onExitSuccess>("onExitSuccess");
}

}  // namespace Engine::Channel
