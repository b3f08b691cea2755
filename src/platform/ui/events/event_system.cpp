/*
 * Turns the frame's input into events on UI elements. Process handles the happenings in order: the
 * mouse and each finger share the same path through Press, Move and Release, while keys go to the
 * selected element. Aim finds what lies under a pointer and updates the hovered chain. Receiver
 * then climbs to an object that takes the event, and Send delivers it to the handlers there. Press
 * settles who gets the press, the click and the drag, and the later steps work with that choice.
 */
#include "platform/ui/events/event_system.h"

#include "platform/base/guard.h"
#include "platform/reflect/list.h"
#include "platform/ui/canvas_system.h"

namespace Engine::UI {
namespace {

EventHandler* TakerOf(Component* component, EventKind kind) {
  auto* handler = component && component->IsRunning() ? As<EventHandler>(component) : nullptr;
  return handler && handler->Takes(kind) ? handler : nullptr;
}

Ref<SceneObject> ParentOf(const SceneObject& object) {
  const Ref<Transform> parent = object.transform().parent();
  return parent ? &parent->object() : nullptr;
}

/// `object` or its nearest ancestor that takes events of this kind.
Ref<SceneObject> Receiver(Ref<SceneObject> object, EventKind kind) {
  const auto takes = [kind](Component* component) { return TakerOf(component, kind) != nullptr; };
  while (object && std::ranges::none_of(object->components(), takes)) object = ParentOf(*object);
  return object;
}

// Opposite comparisons cancel out, so any key but an arrow gives the zero vector, which the key
// handler reads as no navigation.
Vector2 DirectionOf(Key key) {
  return {(key == Key::kRight) - (key == Key::kLeft), (key == Key::kUp) - (key == Key::kDown)};
}

}  // namespace

EventSystem::EventSystem() {
  Use<Input>();
  World::Current().Schedule(Phase::kPointerEvents, [this] { Process(); });
}

std::vector<Ref<SceneObject>> EventSystem::RaycastAll(const Vector2& screen_point) {
  std::vector<Ref<SceneObject>> objects;
  for (const auto& hit : Use<CanvasSystem>().Raycast(screen_point)) objects.push_back(hit.object);
  return objects;
}

void EventSystem::Select(Ref<SceneObject> object) {
  Ref<SceneObject>& selected = Use<EventSystem>().selected_;
  if (selected == object) return;
  // The new selection is stored before the old object hears of it, so a handler that asks for the
  // selection gets the new one.
  Send(std::exchange(selected, object), EventKind::kDeselect, *Make<EventData>());
  // A deselect handler may have selected something else; the object that has been superseded then
  // gets no `kSelect`.
  if (selected == object) Send(object, EventKind::kSelect, *Make<EventData>());
}

void EventSystem::Send(Ref<SceneObject> target, EventKind kind, EventData& data) {
  if (!target) return;
  const auto& components = target->components();
  // Works on a copy, because a handler may add or remove components while the loop runs. TakerOf
  // is asked just before each call, so a component disabled by an earlier handler is passed over.
  for (const auto& each : std::vector<Ref<Component>>(components.begin(), components.end())) {
    if (auto* handler = TakerOf(each.get(), kind)) Guard([&] { handler->Handle(kind, data); });
  }
}

void EventSystem::Pointer::Send(Ref<SceneObject> target, EventKind kind) const {
  if (target) EventSystem::Send(target, kind, *Make<PointerEventData>(*this));
}

void EventSystem::Process() {
  for (const Input::Happening& happening : Input::happenings()) {
    std::visit([this](const auto& each) { Take(each); }, happening);
  }
  // The elements can move under a mouse that rests.
  if (has_mouse_) Aim(mouse_);
}

void EventSystem::Take(const Input::MouseMove& move) {
  // Until the first move the mouse's position is unknown, and Process must not hover whatever lies
  // at the default one.
  has_mouse_ = true;
  Move(mouse_, move.position);
}

void EventSystem::Take(const Input::MouseButton& change) {
  // Ignores a repeated state, so that each press is followed by one release.
  if (change.button != kLeftButton || change.down == mouse_.down) return;
  change.down ? Press(mouse_) : Release(mouse_);
}

void EventSystem::Take(const Input::Wheel& turn) {
  Aim(mouse_);
  // The notches are set only while this event is sent; other events of the mouse carry zero.
  const ScopedValue scrolling(mouse_.scroll_delta, turn.notches);
  mouse_.Send(Receiver(mouse_.hit_object, EventKind::kScroll), EventKind::kScroll);
}

void EventSystem::Take(const Input::Finger& finger) {
  if (!fingers_.contains(finger.id)) {
    // A finger is followed only from its beginning; other phases of an unknown id are dropped.
    if (finger.phase != TouchPhase::kBegan) return;
    Pointer& pointer = fingers_[finger.id];
    pointer.pointer_id = finger.id;
    pointer.position = finger.position;
    return Press(pointer);
  }
  Pointer& pointer = fingers_[finger.id];
  Move(pointer, finger.position);
  if (finger.phase < TouchPhase::kEnded) return;
  // A canceled touch still ends its press and any drag in Release, but with no receiver left it
  // makes no click.
  if (finger.phase == TouchPhase::kCanceled) pointer.to_click = nullptr;
  Release(pointer);
  // A lifted finger is over nothing, so the whole chain gets its exit events before the pointer is
  // erased.
  Hover(pointer, nullptr);
  fingers_.erase(finger.id);
}

void EventSystem::Take(const Input::KeyChange& change) {
  if (!change.down) return;
  const Shared<EventData> data = Make<EventData>();
  data->direction = DirectionOf(change.key);
  if (data->direction != Vector2()) Send(selected_, EventKind::kNavigate, *data);
  if (change.key == Key::kReturn) Send(selected_, EventKind::kSubmit, *data);
  if (change.key == Key::kEscape) Send(selected_, EventKind::kCancel, *data);
}

void EventSystem::Aim(Pointer& pointer) {
  const std::vector<CanvasSystem::Hit> hits = Use<CanvasSystem>().Raycast(pointer.position);
  const CanvasSystem::Hit front = hits.empty() ? CanvasSystem::Hit() : hits.front();
  // While the pointer is down it keeps the camera of the canvas it was pressed on, so a drag
  // across another canvas is still converted with the same camera.
  if (!pointer.down) pointer.camera = front.camera;
  if (std::exchange(pointer.hit_object, front.object) != front.object) Hover(pointer, front.object);
}

// Compares the old chain of ancestors with the new one and reports just the difference. Moving
// between two buttons of one panel sends an exit to the first and an enter to the second, while
// the panel, being in both chains, hears nothing.
void EventSystem::Hover(Pointer& pointer, Ref<SceneObject> object) {
  std::vector<Ref<SceneObject>> now;
  for (; object; object = ParentOf(*object)) now.push_back(object);
  const std::vector<Ref<SceneObject>> before = std::exchange(pointer.hovered, now);
  for (const Ref<SceneObject>& each : before) {
    if (std::ranges::count(now, each) == 0) pointer.Send(each, EventKind::kPointerExit);
  }
  for (const Ref<SceneObject>& each : now) {
    if (std::ranges::count(before, each) == 0) pointer.Send(each, EventKind::kPointerEnter);
  }
}

void EventSystem::Press(Pointer& pointer) {
  pointer.press_position = pointer.position;
  pointer.delta = {};
  // Has to come before `down` is set, since Aim takes over the camera only while the pointer is
  // up.
  Aim(pointer);
  pointer.down = true;
  const Ref<SceneObject> hit = pointer.hit_object;
  // Pressing anything outside the selected element clears the selection; selecting a new one is
  // left to the handlers of the press.
  if (Receiver(hit, EventKind::kSelect) != selected()) Select(nullptr);
  // The three can differ: for a button in a scrolling list, the button gets the press and the
  // click, and the list gets the drag.
  pointer.pressed = Receiver(hit, EventKind::kPointerDown);
  pointer.to_click = Receiver(hit, EventKind::kPointerClick);
  pointer.dragged = Receiver(hit, EventKind::kDrag);
  pointer.Send(pointer.pressed, EventKind::kPointerDown);
  // Sent at once, before it is known whether a drag follows; ScrollRect uses it to stop a glide
  // under the finger.
  pointer.Send(pointer.dragged, EventKind::kPrepareDrag);
}

void EventSystem::Move(Pointer& pointer, const Vector2& position) {
  if (position == pointer.position) return;
  pointer.delta = position - std::exchange(pointer.position, position);
  Aim(pointer);
  if (!pointer.down) return;
  if (!pointer.dragging) {
    // A small movement still counts as a tap. Once `dragging` is set the distance no longer
    // matters, even if the pointer returns to where it started.
    if (Distance(position, pointer.press_position) < kDragThreshold) return;
    pointer.dragging = true;
    if (!pointer.dragged) return;
    pointer.Send(pointer.dragged, EventKind::kBeginDrag);
    // A list that starts to scroll takes the press away from its item.
    if (pointer.to_click != pointer.dragged) pointer.to_click = nullptr;
    if (pointer.pressed != pointer.dragged) {
      // Clearing `pressed` keeps Release from sending a second `kPointerUp`. A slider, which takes
      // both the press and the drag, stays pressed.
      pointer.Send(std::exchange(pointer.pressed, nullptr), EventKind::kPointerUp);
    }
  }
  pointer.Send(pointer.dragged, EventKind::kDrag);
}

void EventSystem::Release(Pointer& pointer) {
  Aim(pointer);
  pointer.Send(pointer.pressed, EventKind::kPointerUp);
  // A click needs the release to lead to the same receiver as the press, so sliding off a button
  // before letting go cancels it.
  if (Receiver(pointer.hit_object, EventKind::kPointerClick) == pointer.to_click) {
    pointer.Send(pointer.to_click, EventKind::kPointerClick);
  }
  if (pointer.dragging && pointer.dragged) {
    // The drop goes out before the end of the drag, so its receiver acts while the dragged element
    // still has its drag state.
    pointer.Send(Receiver(pointer.hit_object, EventKind::kDrop), EventKind::kDrop);
    pointer.Send(pointer.dragged, EventKind::kEndDrag);
  }
  // Cleared last, so the events above still tell their receivers whether the pointer was dragging.
  pointer.down = pointer.dragging = false;
}

void EventSystem::Declare(Class<EventSystem>& c) {
  c.Name("Engine.UI.EventSystem");
  c.Property<&EventSystem::selected>("selected");
  c.Method<&EventSystem::Select>("Select");
  c.Method<&EventSystem::RaycastAll>("RaycastAll");
}

}  // namespace Engine::UI
