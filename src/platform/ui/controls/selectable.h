#pragma once

#include "platform/ui/events/control_event.h"
#include "platform/ui/events/event_handler.h"
#include "platform/ui/graphics/graphic.h"

namespace Engine::UI {

/// The base of the controls: a press selects it, and its graphic is tinted by its state.
class Selectable : public ScriptComponent, public EventHandler {
 public:
  /// Without one, the graphic on the same object is tinted.
  Ref<Graphic> target_graphic;
  /// The tint of the target graphic while the pointer is over it.
  Color highlighted_color{0.92f, 0.92f, 0.92f, 1};
  /// The tint while the pointer presses it.
  Color pressed_color{0.75f, 0.75f, 0.75f, 1};
  /// The tint while it takes no input.
  Color disabled_color{0.75f, 0.75f, 0.75f, 0.5f};

  /// Whether it takes input; a canvas group above can still turn that off.
  bool interactable() const { return interactable_; }
  void set_interactable(bool interactable);

  /// Whether it runs, is interactable and lies in no canvas group that is not.
  bool TakesInput() const;

  void OnPointerEnter(PointerEventData&) override { SetState(hovered_, true); }
  void OnPointerExit(PointerEventData&) override { SetState(hovered_, false); }
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData&) override { SetState(pressed_, false); }

  static void Declare(Class<Selectable>& c);

 protected:
  /// `kinds` are those that the control takes besides the common ones.
  explicit Selectable(std::initializer_list<EventKind> kinds);

  void OnEnable() override { Tint(); }
  void OnDisable() override;

 private:
  void SetState(bool& state, bool value);
  void Tint();

  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace Engine::UI
