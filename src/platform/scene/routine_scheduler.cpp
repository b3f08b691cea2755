/*
 * Steps every routine once as it is added, then in the routine phase and at the end of each frame.
 * Finished entries are only marked, and erased after a walk.
 */
#include "platform/scene/routine_scheduler.h"

#include "platform/base/guard.h"
#include "platform/system/time.h"

namespace Engine {
namespace {

Routine Delayed(float seconds, std::function<void()> callback) {
  // Runs in the step that `Add` makes, so the delay counts from the call.
  const Wait delay = Wait::Seconds(seconds);
  co_await delay;
  callback();
}

}  // namespace

RoutineScheduler::RoutineScheduler() {
  World::Current().Schedule(Phase::kRoutines, [this] { StepAll(false); });
  World::Current().Schedule(Phase::kEndOfFrame, [this] { StepAll(true); });
}

void RoutineScheduler::Start(Component& owner, Routine routine) {
  Add({&owner, std::move(routine), owner.routine_epoch_, Time::frame_count()});
}

void RoutineScheduler::CallLater(Component& owner, float seconds, std::function<void()> callback) {
  Add({&owner, Delayed(seconds, std::move(callback)), std::nullopt, Time::frame_count()});
}

void RoutineScheduler::Add(Entry entry) { Step(entries_.emplace_back(std::move(entry)), false); }

void RoutineScheduler::Step(Entry& entry, bool at_end_of_frame) {
  // `StopRoutines` raises the owner's epoch: a routine begun at 2 ends at its next turn once the
  // owner is at 3.
  const bool stopped = !entry.owner || (entry.epoch && entry.epoch != entry.owner->routine_epoch_);
  entry.ended =
      stopped || !Guard([&] { entry.routine.Step(at_end_of_frame); }) || entry.routine.IsDone();
}

void RoutineScheduler::StepAll(bool at_end_of_frame) {
  // Entries added during the walk have had their first step already, so the count is fixed
  // beforehand.
  for (size_t i = 0, count = entries_.size(); i < count; ++i) {
    Entry& entry = entries_[i];
    // A routine started this frame skips the routine phase but not the end of the frame, which it
    // may be waiting for.
    const bool has_had_its_turn = !at_end_of_frame && entry.start_frame == Time::frame_count();
    if (!entry.ended && !has_had_its_turn) Step(entry, at_end_of_frame);
  }
  std::erase_if(entries_, [](const Entry& entry) { return entry.ended; });
}

}  // namespace Engine
