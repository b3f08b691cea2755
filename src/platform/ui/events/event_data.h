#pragma once

#include "platform/scene/scene_object.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

/// What comes with an event of the UI.
class EventData : public HostObject {
 public:
  /// For a navigation event, the arrow key as a unit vector.
  Vector2 direction;

  static void Declare(Class<EventData>& c);
};

/// A finger or the mouse at one moment, in screen pixels.
struct PointerState {
  static constexpr int kMouseId = -1;

  /// The finger's id, or `kMouseId`.
  int pointer_id = kMouseId;
  /// Where it is, in screen pixels from the lower left corner.
  Vector2 position;
  /// How far it moved since the last event, in screen pixels.
  Vector2 delta;
  /// Where it went down, in screen pixels.
  Vector2 press_position;
  /// How far the wheel turned in this event, in notches; zero outside a scroll.
  Vector2 scroll_delta;
  /// It is down and has moved too far for a tap.
  bool dragging = false;
  /// The frontmost element under it.
  Ref<SceneObject> hit_object;
  /// The camera of the canvas on which it came down; none for an overlay.
  Ref<Camera> camera;
};

/// Each event has data of its own, so a receiver may keep it.
class PointerEventData : public EventData, public PointerState {
 public:
  PointerEventData() = default;
  explicit PointerEventData(const PointerState& state) : PointerState(state) {}

  static void Declare(Class<PointerEventData>& c);
};

}  // namespace Engine::UI
