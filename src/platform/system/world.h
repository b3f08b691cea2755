#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/reflect/event.h"
#include "platform/system/application.h"

namespace Engine {

/// The parts of a frame, in their order.
enum class Phase {
  kMessages,
  kInput,
  kPointerEvents,
  kStarts,
  /// This and `kContacts` run once per fixed step: in one frame never, once or several times.
  kFixedStep,
  kContacts,
  kUpdate,
  kRoutines,
  kTweens,
  kAnimation,
  kLateUpdate,
  /// What follows the final poses: particles, trails, sound.
  kSimulation,
  kUiRebuild,
  kCameras,
  kGuiBegin,
  kGui,
  kGuiEnd,
  kEndOfFrame,
  kPresent,
  /// The device waits for the work of the frame before, so that the driver never piles frames up.
  kFrameEnd,
  kDestruction,
};

/// A part of the engine that exists once per world, from its first `Use`.
class Service {
 public:
  Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;

  /// The world is ending; every service still exists.
  virtual void Stop() {}
};

/// The running engine: its services and the frame that drives them. One exists at a time. Ending
/// it destroys the scene, and then the services, the newest first.
class World {
 public:
  /// Raised when the application is paused or resumed.
  Event<bool> pause_changed;

  explicit World(Launch launch);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& Current();

  const Launch& launch() const { return launch_; }

  /// Runs one frame that is `seconds` of real time after the last.
  void RunFrame(double seconds);

  /// The part of the frame that is running, or that ran last.
  Phase phase() const { return phase_; }

  void SetPaused(bool paused);
  bool paused() const { return paused_; }

  /// Runs `work` in every frame from now on; its failures are logged.
  void Schedule(Phase phase, std::function<void()> work);

  void AddService(std::shared_ptr<Service> service);

 private:
  void Run(Phase first, Phase last);

  Launch launch_;
  Phase phase_ = Phase::kDestruction;
  bool paused_ = false;
  std::array<std::deque<std::function<void()>>, static_cast<size_t>(Phase::kDestruction) + 1> work_;
  std::vector<std::shared_ptr<Service>> services_;
};

/// The current world's service, or null before its first `Use` and after its end.
template <class T>
inline T* existing_service = nullptr;

template <class T>
[[gnu::noinline]] T& CreateService() {
  World& world = World::Current();
  const std::shared_ptr<T> service(new T, [](T* ended) {
    existing_service<T> = nullptr;
    delete ended;
  });
  existing_service<T> = service.get();
  world.AddService(service);
  return *service;
}

/// The current world's service of this class, created when it is first needed.
template <class T>
T& Use() {
  return existing_service<T> ? *existing_service<T> : CreateService<T>();
}

}  // namespace Engine
