/*
 * Steps a script through a sequence by index, counting the items afresh each time.
 */
#include "platform/reflect/iterator.h"

namespace Engine {

bool Iterator::MoveNext() {
  // With 2 items the index goes 0, 1, 2 and stays at 2.
  index_ = std::min(index_ + 1, sequence_->Count());
  return index_ < sequence_->Count();
}

void Iterator::Declare(Class<Iterator>& c) {
  c.Name("Runtime.Iterator").Base<HostObject>();
  c.Method<&Iterator::MoveNext>("MoveNext");
  c.Method<&Iterator::Reset>("Reset");
  c.Property<&Iterator::Current>("Current");
}

}  // namespace Engine
