#pragma once

#include "platform/ui/controls/selectable.h"
#include "platform/ui/text/text.h"

namespace Engine::UI {

/// Shows one of several options; a click opens the list of them in front of everything else. The
/// list is the child "Options", and takes its look from the dropdown's size and caption.
class Dropdown : public Selectable {
 public:
  /// The texts of the options, in order; a host list.
  List<std::string> options;
  /// The text that shows the chosen option, and whose style the list's items copy; none shows
  /// nothing.
  Ref<Text> caption;
  /// The colour of the open list and its items.
  Color list_color = kWhite;
  /// Raised with the new index when the chosen option changes.
  Shared<ControlEvent> on_value_changed = Make<ControlEvent>();

  Dropdown() : Selectable({EventKind::kPointerClick, EventKind::kSubmit}) {}

  /// The index of the chosen option.
  int value() const { return value_; }
  void set_value(int index);

  /// Opens the list of options above everything else; nothing when it is open or the dropdown
  /// takes no input.
  void Show();
  /// Closes the list, if it is open.
  void Hide();

  void OnPointerClick(PointerEventData& data) override { OnSubmit(data); }
  void OnSubmit(EventData&) override { list_ ? Hide() : Show(); }

  static void Declare(Class<Dropdown>& c);

 private:
  void OnDisable() override;
  void OnLateUpdate() override;
  void AddBlocker();
  RectTransform& AddScrollingContent();
  void AddItem(RectTransform& content, int index);

  int value_ = 0;
  Ref<SceneObject> list_;
};

}  // namespace Engine::UI
