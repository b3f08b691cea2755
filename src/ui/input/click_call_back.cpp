/*
 * Turns the presses of a collider into calls of script functions stored by event name. The three
 * collider overrides in the header all end in `Tell`, which first casts a ray through the UI at
 * the mouse position and gives up if some element covers the object. Only then does it look up the
 * function.
 */
#include "ui/input/click_call_back.h"

#include "platform/ui/events/event_system.h"

namespace Tessark {
namespace {

constexpr int kNeverCoveringLayer = 31;

/// From the top down to the object, leaving out the boot object and what is above it.
std::vector<const Transform*> PathOf(const SceneObject& object) {
  std::vector<const Transform*> path;
  for (const Transform* at = &object.transform(); at && at->name() != "GameMgr";
       at = at->parent().get()) {
    path.push_back(at);
  }
  std::ranges::reverse(path);
  return path;
}

// Compares two objects in drawing order. Where their paths first part, the higher sibling index
// wins: index 2 lies over index 1, however deep either object is. If one path contains the other,
// the longer one wins, so a child lies over its parent, and an object never lies over itself.
bool LiesOver(const SceneObject& element, const SceneObject& object) {
  const std::vector<const Transform*> over = PathOf(element);
  const std::vector<const Transform*> under = PathOf(object);
  const auto [first, second] = std::ranges::mismatch(over, under);
  if (first == over.end() || second == under.end()) return over.size() > under.size();
  return (*first)->sibling_index() > (*second)->sibling_index();
}

}  // namespace

void ClickCallBack::RegisteEvent(const std::string& eventType, Shared<LuaFunction> func) {
  if (!callbacks) callbacks.emplace();
  (*callbacks)[eventType] = std::move(func);
}

void ClickCallBack::Tell(const std::string& key) {
  for (const Ref<SceneObject>& element : UI::EventSystem::RaycastAll(Input::mouse_position())) {
    if (IsCoveredBy(*element)) return;
  }
  const Shared<LuaFunction>* func = callbacks ? callbacks->Find(key) : nullptr;
  // An event without a function is silently ignored.
  if (func && *func) (*func)->Invoke();
}

bool ClickCallBack::IsCoveredBy(const SceneObject& element) const {
  if (&element == &object() || element.tag == "not_cover") return false;
  return element.layer() != kNeverCoveringLayer && (uiAllCover || LiesOver(element, object()));
}

void ClickCallBack::Declare(Class<ClickCallBack>& c) {
  c.Name("Tessark.ClickCallBack").Base<ScriptComponent>();
  c.Field<&ClickCallBack::callbacks>("callbacks", kScripted);
  c.Field<&ClickCallBack::uiAllCover>("uiAllCover");
  c.Method<&ClickCallBack::RegisteEvent>("RegisteEvent");
}

}  // namespace Tessark
