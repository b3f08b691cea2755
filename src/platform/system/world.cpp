/*
 * Owns the services and runs the work they schedule, phase by phase. A frame first advances the
 * clocks, then runs the phases up to kStarts, the fixed steps that are due, and the rest.
 */
#include "platform/system/world.h"

#include "platform/base/guard.h"
#include "platform/base/main_thread.h"
#include "platform/scene/component_scheduler.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/scene.h"
#include "platform/system/time.h"

namespace Engine {
namespace {

World* current = nullptr;

}  // namespace

World::World(Launch launch) : launch_(std::move(launch)) {
  if (current) throw Error("only one world exists at a time");
  // Must precede the Use calls below, since creating a service looks up the current world.
  current = this;
  Schedule(Phase::kMessages, MainThread::RunPosted);
  // The scene comes first, so that it is stopped while every other service still works.
  Use<Scene>();
  Use<Time>();
  Use<ComponentScheduler>();
  Use<RoutineScheduler>();
}

World::~World() {
  // Counts by index because a Stop may itself create a service, which lengthens the list.
  for (size_t i = 0; i < services_.size(); ++i) Guard([&] { services_[i]->Stop(); });
  MainThread::DropPosted();
  pause_changed.Clear();
  while (!services_.empty()) {
    // Taken off the list before it is destroyed, while the current world is still set for its
    // destructor.
    const std::shared_ptr<Service> last = std::move(services_.back());
    services_.pop_back();
  }
  HandleTable::Reclaim();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw Error("the engine is not running");
  return *current;
}

void World::RunFrame(double seconds) {
  Time& time = Use<Time>();
  time.BeginFrame(seconds);
  Run(Phase::kMessages, Phase::kStarts);
  while (time.TakeFixedStep()) Run(Phase::kFixedStep, Phase::kContacts);
  Run(Phase::kUpdate, Phase::kDestruction);
  HandleTable::Reclaim();
}

void World::Run(Phase first, Phase last) {
  for (size_t phase = static_cast<size_t>(first); phase <= static_cast<size_t>(last); ++phase) {
    // Fetched by index from a deque, so work added to this phase meanwhile still runs in this pass
    // and does not move the work now running.
    phase_ = static_cast<Phase>(phase);
    // Work may bring in a service, and with it more work.
    for (size_t i = 0; i < work_[phase].size(); ++i) Guard(work_[phase][i]);
  }
}

void World::SetPaused(bool paused) {
  // Setting the same state again raises nothing.
  if (std::exchange(paused_, paused) != paused) pause_changed.Raise(paused);
}

void World::Schedule(Phase phase, std::function<void()> work) {
  work_[static_cast<size_t>(phase)].push_back(std::move(work));
}

// A service whose constructor uses another is added after it, and so is destroyed before it.
void World::AddService(std::shared_ptr<Service> service) {
  services_.push_back(std::move(service));
}

}  // namespace Engine
