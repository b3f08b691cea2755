/*
 * Gives the run-time value its error names, equality and hash, and a way to let go of long chains
 * of containers. Equality and hash work as a pair, so both treat every number as a double.
 * ReleaseChain turns nested releases into a queue kept per thread.
 */
#include "platform/reflect/value.h"

#include <vector>

#include "platform/base/guard.h"
#include "platform/reflect/enum_value.h"

namespace Engine {

const char* KindName(ValueKind kind) {
  // The order follows ValueKind, and a kind past the end makes at() throw. Integers and numbers
  // share one name.
  static constexpr std::array kNames{"nil",     "boolean", "number",     "number", "Vector2",
                                     "Vector3", "Vector4", "Quaternion", "Color",  "Ray",
                                     "Bounds",  "string",  "object"};
  return kNames.at(static_cast<size_t>(kind));
}

void ThrowUnexpectedKind(ValueKind kind) {
  throw Error("a value of kind {} cannot come here", KindName(kind));
}

Value::Value(const HostObject& object)
    : Value(object.HasHandle() ? Value(object.handle())
                               : Value(Share(const_cast<HostObject&>(object)))) {}

void Value::ThrowExpected(std::string_view expected) const {
  const HostObject* held = object();
  throw Error("{} expected, got {}", expected,
              held ? held->GetType().ShortName() : KindName(IsNone() ? ValueKind::kNone : kind_));
}

bool Value::operator==(const Value& other) const {
  if (IsNumeric() && other.IsNumeric()) return number() == other.number();
  // A destroyed object equals none although their kinds differ.
  if (kind_ != other.kind_) return IsNone() && other.IsNone();
  if (shared_ && other.shared_) return shared_->Equals(*other.shared_);
  return plain_ == other.plain_ && text_ == other.text_ && shared_ == other.shared_;
}

size_t Value::Hash() const {
  // An integer 3 equals a number 3.0, so both must hash as the double 3.0.
  if (IsNumeric()) return std::hash<double>()(number());
  if (kind_ == ValueKind::kText) return std::hash<std::string>()(text_);
  if (const auto* boxed = As<EnumValue>(shared_.get())) return static_cast<size_t>(boxed->number);
  if (shared_) return std::hash<Shared<HostObject>>()(shared_);
  return std::hash<std::string_view>()({reinterpret_cast<const char*>(&plain_), sizeof plain_});
}

void ReleaseChain(Value value) {
  // Null while no release is under way on this thread.
  thread_local std::vector<Value>* pending = nullptr;
  if (value.shared().use_count() != 1) return;
  if (pending) return pending->push_back(std::move(value));

  std::vector<Value> rest;
  const ScopedValue collect(pending, &rest);
  value = Value();
  while (!rest.empty()) {
    // Moved out before the pop, because destroying it at the end of the turn may push more onto
    // rest.
    const Value next = std::move(rest.back());
    rest.pop_back();
  }
}

}  // namespace Engine
