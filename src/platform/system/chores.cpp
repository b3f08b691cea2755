/*
 * Steps each added routine once per frame in the messages phase, each under its own guard, then
 * removes the finished ones.
 */
#include "platform/system/chores.h"

#include "platform/base/guard.h"

namespace Engine {

Chores::Chores() {
  World::Current().Schedule(Phase::kMessages, [this] {
    for (Routine& routine : routines_) Guard([&] { routine.Step(false); });
    routines_.remove_if([](const Routine& routine) { return routine.IsDone(); });
  });
}

}  // namespace Engine
