#pragma once

#include <vector>

#include "core/engine.h"
#include "platform/assets/asset.h"

namespace Tessark {

class Action;
class Notify;

/// What belongs to one notify in one object's action.
struct NotifyState {
  Ref<SceneObject> obj;
  const Action& action;
  Shared<Notify> notify;
  /// True between the notify's begin and its end.
  bool is_playing = false;
  /// What the last begin left for the end.
  std::vector<Value> param;
  /// What the first begin looked up.
  std::vector<Value> cache;
};

/// A timed event of an action. Many actions may share one, so it keeps no state of a play.
class Notify : public Asset {
 public:
  /// In seconds on the action's timeline.
  float begin_time = 0;
  float end_time = 1;

  /// Marks the kinds that the game's server evaluates.
  virtual bool RunInServer() const { return false; }

  virtual void NotifyBegin(NotifyState& /*notify_state*/) const {}
  virtual void NotifyUpdate(NotifyState& /*notify_state*/, float /*deltatime*/) const {}
  virtual void NotifyEnd(NotifyState& /*notify_state*/) const {}

  static void Declare(Class<Notify>& c);

 protected:
  /// The descendant with this name as the first begin found it, or else the playing object.
  static Transform& AttachPoint(NotifyState& notify_state, const std::string& attach_name);
};

}  // namespace Tessark
