#pragma once

#include <cstddef>
#include <list>

#include "platform/scene/routine.h"
#include "platform/system/world.h"

namespace Engine {

/// Runs the engine's own long work, which belongs to no component, a slice in each frame. Unlike
/// a thread's work it takes the same number of frames however fast they pass.
class Chores : public Service {
 public:
  /// As much as a chore reads in one frame.
  static constexpr size_t kBytesPerFrame = 1 << 20;

  Chores();

  /// The routine takes its first step at the start of the next frame.
  void Add(Routine routine) { routines_.push_back(std::move(routine)); }

 private:
  std::list<Routine> routines_;
};

}  // namespace Engine
