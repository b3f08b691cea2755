#include "platform/reflect/list.h"

#include "platform/reflect/iterator.h"

namespace Engine {
namespace {

bool RemoveItem(AnyList& list, const Value& item) {
  const int index = list.IndexOf(item);
  if (index >= 0) list.RemoveAt(index);
  return index >= 0;
}

}  // namespace

const Sequence& Sequence::Of(const Value& value) {
  const auto* sequence = As<Sequence>(value.object());
  if (!sequence) value.ThrowExpected("array");
  return *sequence;
}

int Sequence::FindEqual(const Value& item) const {
  for (int index = 0; index < Count(); ++index) {
    if (Get(index) == item) return index;
  }
  return -1;
}

void AnyList::Declare(Class<AnyList>& c) {
  c.Name("Runtime.List").Base<HostObject>();
  c.Property<&AnyList::Count>("Count");
  c.Method<&AnyList::Get>("Get");
  c.Method<&AnyList::Set>("Set");
  c.Method<&AnyList::Insert>("Insert");
  c.Method<&AnyList::RemoveAt>("RemoveAt");
  c.Method<&AnyList::Clear>("Clear");
  c.Method<&AnyList::IndexOf>("IndexOf");
  /// Puts `item` at the end.
  c.Method("Add", [](AnyList& list, const Value& item) { list.Insert(list.Count(), item); });
  /// Takes out the first item equal to `item`; false when there is none.
  c.Method("Remove", [](AnyList& list, const Value& item) { return RemoveItem(list, item); });
  /// Whether an item equals `item`.
  c.Method("Contains", [](AnyList& list, const Value& item) { return list.IndexOf(item) >= 0; });
  /// A new array with the items in order; later changes to the list do not reach it.
  c.Method("ToArray", [](AnyList& list) { return FromValue<std::vector<Value>>(Value(list)); });
  /// A new iterator that walks the list from its first item.
  c.Method("GetIterator", [](AnyList& list) { return Make<Iterator>(Share(list)); });
}

void AnyArray::Declare(Class<AnyArray>& c) { c.Name("Array").WithoutClassTable(); }

Bytes ToBytes(std::string_view text) { return std::vector<uint8_t>(text.begin(), text.end()); }

std::string_view ToText(const Bytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.items().data()), bytes.items().size()};
}

}  // namespace Engine
