#include "core/binding/delegate_factory.h"

#include "core/binding/boundary.h"

namespace Tessark {
namespace {

const Delegate& RightSide(const Delegate& left, const Value& right) {
  const auto* delegate = As<Delegate>(right.object());
  if (!delegate) throw ArgumentError(2, left.GetType().ShortName(), "nil");
  return *delegate;
}

Shared<Delegate> Add(Delegate& left, const Value& right) {
  const Shared<LuaFunction> func = As<LuaFunction>(right.shared());
  if (!func) return left.Combine(RightSide(left, right));
  const Shared<Delegate> made = DelegateFactory::CreateDelegate(left.GetType(), func);
  return made ? left.Combine(*made) : Share(left);
}

}  // namespace

Shared<Delegate> DelegateFactory::CreateDelegate(const Type& type, Shared<LuaFunction> func) {
  if (const auto maker = dict.find(&type); maker != dict.end())
    return maker->second(std::move(func));
  Log::Error("Delegate {} not register", type.name);
  return nullptr;
}

void DelegateFactory::DeclareOperators(Class<Delegate> c) {
  /// `a + b`: a new delegate that calls `a`'s callbacks and then `b`, which may be a delegate or
  /// a script function; `a` itself is unchanged.
  c.Method("__add", [](Delegate& left, const Value& right) { return Add(left, right); });
  /// `a - b`: a new delegate without the last occurrence in `a` of each of `b`'s callbacks; nil
  /// when none is left, an error when `b` is not a delegate.
  c.Method("__sub",
           [](Delegate& left, const Value& right) { return left.Without(RightSide(left, right)); });
}

void DelegateFactory::Declare(Class<DelegateFactory>& c) {
  c.Name("DelegateFactory").StaticTable();
  c.Method<&Wrap<SceneObjectAction>>("Action_SceneObject");
  c.Method<&Wrap<EventAction>>("EngineEvents_Action");
}

}  // namespace Tessark
