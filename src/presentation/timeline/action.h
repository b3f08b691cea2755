#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "presentation/timeline/notify.h"

namespace Tessark {

/// A named timeline of notifies, as one object plays it.
class Action : public HostObject {
 public:
  using StopDelegate = std::function<void(Action& who)>;

  std::string name = "Action";
  float duration = 1;
  /// In the order in which they fire.
  std::vector<Shared<Notify>> notifys;
  /// Counts only with a `duration` above 0.
  bool is_loop = false;
  float speed = 1;

  bool is_playing = false;
  float time = 0;
  Ref<SceneObject> obj;

  /// Starts from 0; `callback` is called if the action ends by itself.
  void Play(SceneObject& game_object, StopDelegate callback);

  void Update(float deltatime);

  /// Ends the playing notifies, whose errors reach the caller, without the callback.
  void Stop();

  /// Stops, and calls the callback.
  void OnStop();

  /// Begins, updates and ends the notifies for the window from `from` up to `to`, logging their
  /// errors. Returns false, with the rest left out, once one of them stops or restarts the action.
  bool Fire(float from, float to);

  static void Declare(Class<Action>& c);

 private:
  void BuildStates();

  template <class Call>
  void Tell(const char* what, const Call& call) const;

  /// Built at the first play, and then kept.
  std::optional<std::vector<NotifyState>> states;
  StopDelegate stop_delegate;
  /// Counts the starts and the stops.
  uint32_t epoch_ = 0;
};

}  // namespace Tessark
