/*
 * Puts the members that scripts see on the untyped base, where the virtual calls reach the typed
 * map and convert keys and values.
 */
#include "platform/reflect/dictionary.h"

namespace Engine {

void AnyDictionary::Add(const Value& key, const Value& value) {
  // Set replaces the value of a key already present, so this check must come first.
  if (Contains(key)) throw Error("an item with the same key has already been added");
  Set(key, value);
}

void AnyDictionary::Declare(Class<AnyDictionary>& c) {
  c.Name("Runtime.Dictionary").Base<HostObject>();
  c.Property<&AnyDictionary::Count>("Count");
  c.Property<&AnyDictionary::Keys>("Keys");
  c.Property<&AnyDictionary::Values>("Values");
  c.Method<&AnyDictionary::Add>("Add");
  c.Method<&AnyDictionary::Remove>("Remove");
  c.Method<&AnyDictionary::Clear>("Clear");
  c.Method<&AnyDictionary::Get>("Get");
  c.Method<&AnyDictionary::Set>("Set");
  c.Method<&AnyDictionary::Contains>("Contains");
}

}  // namespace Engine
