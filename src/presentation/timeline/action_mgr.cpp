/*
 * Chooses which action an object plays from a list of requests with priorities. Play adds a
 * request and starts it unless a higher one is current; Stop and OnStop remove requests, and
 * EndCurrent then hands over to the best one left. OnUpdate drives just the current action. The
 * current action's request normally stays in the list while it plays, so removing it comes before
 * choosing the next.
 */
#include "presentation/timeline/action_mgr.h"

namespace Tessark {

void ActionMgr::OnCreate() {
  for (const Shared<Action>& action : actions.items()) {
    // Of two actions with the same name, the later one in the list is kept.
    if (action) __actions[action->name] = action;
  }
}

void ActionMgr::Play(const std::string& name, float speed, int priority, bool force_replay) {
  const auto found = __actions.find(name);
  if (found == __actions.end()) {
    return Log::Error("action name({}) is not exist in {}", name, object().name());
  }
  const Shared<Action>& action = found->second;
  // This keeps names and priorities unique in the list, so the later search for the highest
  // priority has no ties.
  std::erase_if(requests_,
                [&](const Request& r) { return r.name == name || r.priority == priority; });
  requests_.push_back({name, priority});
  // The speed applies at once, even if the action is already playing and is not restarted.
  action->speed = speed;
  // An equal priority takes over: with 5 playing, a request of 5 starts and one of 4 waits.
  if (__current_action && priority < __current_priority) return;

  __current_name = name;
  __current_priority = priority;
  if (action == __current_action && !force_replay) return;
  // Stop does not call the end callback, so no waiting request starts in between.
  if (__current_action) __current_action->Stop();
  PlayCurrent(action);
}

void ActionMgr::Stop(const std::string& name) {
  const auto withdrawn = std::erase_if(requests_, [&](const Request& r) { return r.name == name; });
  // A current action whose request was replaced by another plays on to its end.
  if (withdrawn > 0 && __current_action && __current_name == name) EndCurrent();
}

void ActionMgr::OnStop(const Shared<Action>& action) {
  // An action that has since been replaced must not end the one that plays now.
  if (!action || action != __current_action) return;
  std::erase_if(requests_, [&](const Request& request) { return request.name == action->name; });
  EndCurrent();
}

void ActionMgr::PlayCurrent(const Shared<Action>& action) {
  __current_action = action;
  // The callback is kept by the action, which may outlast this component, so it holds a Ref and
  // tests it.
  action->Play(object(), [self = Ref(this)](Action& who) {
    if (self) self->OnStop(Share(who));
  });
}

void ActionMgr::EndCurrent() {
  __current_action->Stop();
  // Cleared first, so that with no requests left nothing is current and the next Play starts
  // whatever its priority.
  __current_action = nullptr;
  __UpdatePriority();
}

void ActionMgr::__UpdatePriority() {
  if (requests_.empty()) return;
  const Request& best = *std::ranges::max_element(requests_, {}, &Request::priority);
  __current_name = best.name;
  __current_priority = best.priority;
  // The lookup finds its entry, since Play admits only names that are in the map.
  PlayCurrent(__actions.at(best.name));
}

void ActionMgr::OnUpdate() {
  try {
    if (__current_action) __current_action->Update(Time::delta_time());
  } catch (const std::exception& failure) {
    Log::Error("action mgr Update error in {} : {}", object().name(), FullText(failure));
  }
}

void ActionMgr::Declare(Class<ActionMgr>& c) {
  c.Name("Tessark.Action.ActionMgr").Base<ScriptComponent>();
  c.Method<&ActionMgr::Play>("Play");
  c.Method<&ActionMgr::Stop>("Stop");
  c.Method<&ActionMgr::OnStop>("OnStop");
  c.Field<&ActionMgr::actions>("actions");
}

}  // namespace Tessark
