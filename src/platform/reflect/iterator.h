#pragma once

#include "platform/reflect/list.h"

namespace Engine {

/// Walks a sequence for a script: `while it:MoveNext() do use(it.Current) end`.
class Iterator : public HostObject {
 public:
  explicit Iterator(Shared<Sequence> sequence) : sequence_(std::move(sequence)) {}

  /// Steps to the next item; false, and stays past the end, when there is none.
  bool MoveNext();
  /// The item it stands on; an error before the first `MoveNext` or past the end.
  Value Current() const { return sequence_->Get(index_); }
  /// Goes back to before the first item.
  void Reset() { index_ = -1; }

  static void Declare(Class<Iterator>& c);

 private:
  Shared<Sequence> sequence_;
  int index_ = -1;
};

}  // namespace Engine
