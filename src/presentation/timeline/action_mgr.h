#pragma once

#include <map>
#include <string>
#include <vector>

#include "presentation/timeline/action.h"

namespace Tessark {

/// Plays the actions of one object, one at a time. The other requests wait, and the one with the
/// highest priority starts from its beginning when the current action ends.
class ActionMgr : public ScriptComponent {
 public:
  /// Read when the component is created.
  List<Shared<Action>> actions;

  /// Takes the place of any request with this name or this priority. It waits only behind a higher
  /// priority.
  void Play(const std::string& name, float speed, int priority, bool force_replay);

  /// Withdraws a request; without one of this name, nothing happens.
  void Stop(const std::string& name);

  /// The end callback of every action that this plays.
  void OnStop(const Shared<Action>& action);

  static void Declare(Class<ActionMgr>& c);

 private:
  struct Request {
    std::string name;
    int priority;
  };

  void OnCreate() override;
  void OnUpdate() override;

  void PlayCurrent(const Shared<Action>& action);
  void EndCurrent();
  void __UpdatePriority();

  std::map<std::string, Shared<Action>> __actions;
  Shared<Action> __current_action;
  std::string __current_name;
  int __current_priority = 0;
  /// The current action's own request included.
  std::vector<Request> requests_;
};

}  // namespace Tessark
