#pragma once

#include "core/engine.h"

namespace Tessark {

/// A load that a step-wise routine can wait for.
class LoadOperationBase {
 public:
  virtual ~LoadOperationBase() = default;

  /// As a step of a routine: it goes on while the load does, and yields nothing.
  virtual bool MoveNext() { return !IsDone(); }
  virtual Value Current() const { return {}; }
  virtual void Reset() {}

  virtual bool allowSceneActivation() const { return false; }
  virtual void set_allowSceneActivation(bool) {}

  virtual bool IsDone() const = 0;
  virtual bool isDone() const { return IsDone(); }
  virtual float progress() const = 0;
  /// An engine object.
  virtual Value asset() const = 0;
};

}  // namespace Tessark
