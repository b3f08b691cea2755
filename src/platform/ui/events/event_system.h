#pragma once

#include <map>
#include <vector>

#include "platform/input/input.h"
#include "platform/ui/events/event_handler.h"

namespace Engine::UI {

/// Turns input into the events of UI elements, and keeps the selection. The first canvas starts it.
/// Every finger is a pointer of its own; of the mouse only the left button presses.
class EventSystem : public Service {
 public:
  /// How many pixels a press must travel to become a drag.
  static constexpr float kDragThreshold = 10;

  EventSystem();

  /// The UI elements at a screen point, the frontmost first.
  static std::vector<Ref<SceneObject>> RaycastAll(const Vector2& screen_point);

  /// The element that gets the keys.
  static Ref<SceneObject> selected() { return Use<EventSystem>().selected_; }
  /// Gives the keys to the element, such as an input field; nil gives them to none.
  static void Select(Ref<SceneObject> object);

  /// Gives the event to each running handler on `target` that takes it, and logs their failures.
  static void Send(Ref<SceneObject> target, EventKind kind, EventData& data);

  static void Declare(Class<EventSystem>& c);

 private:
  struct Pointer : PointerState {
    bool down = false;
    /// The element under the pointer and its ancestors.
    std::vector<Ref<SceneObject>> hovered;
    Ref<SceneObject> pressed;
    Ref<SceneObject> to_click;
    Ref<SceneObject> dragged;

    void Send(Ref<SceneObject> target, EventKind kind) const;
  };

  void Process();
  void Take(const Input::MouseMove& move);
  void Take(const Input::MouseButton& change);
  void Take(const Input::Wheel& turn);
  void Take(const Input::Finger& finger);
  void Take(const Input::KeyChange& change);
  void Take(const Input::Typed&) {}

  static void Aim(Pointer& pointer);
  static void Hover(Pointer& pointer, Ref<SceneObject> object);
  static void Press(Pointer& pointer);
  static void Move(Pointer& pointer, const Vector2& position);
  static void Release(Pointer& pointer);

  Pointer mouse_;
  bool has_mouse_ = false;
  std::map<int, Pointer> fingers_;
  Ref<SceneObject> selected_;
};

}  // namespace Engine::UI
