#pragma once

#include <string>

#include "platform/input/key.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/text/text.h"

namespace Engine::UI {

/// One line of text that the user edits while the field is selected. Positions count characters.
/// Gaining the selection from the keyboard or from code marks the whole text.
class InputField : public Selectable {
 public:
  /// Shows the part of the text around the caret.
  Ref<Text> text_component;
  /// Shown while the text is empty.
  Ref<Graphic> placeholder;
  /// 0 means none.
  int character_limit = 0;
  /// The width of the caret, in pixels.
  int caret_width = 3;
  /// The colour drawn behind the marked text.
  Color selection_color{0.4f, 0.6f, 1, 0.4f};
  /// Raised with the new text whenever the text changes.
  Shared<ControlEvent> on_value_changed = Make<ControlEvent>();
  /// Raised with the text when the field loses the focus.
  Shared<ControlEvent> on_end_edit = Make<ControlEvent>();

  InputField();

  /// The text typed, or set; a change reports `on_value_changed`.
  std::string text() const;
  void set_text(const std::string& text);

  /// Whether the field is being edited and takes the typed text.
  bool is_focused() const { return focused_; }

  /// The marked text runs from the anchor to the focus, which is where the caret is.
  int selection_anchor_position() const { return anchor_; }
  /// The focus of the marked text, in characters; a new one is kept within the text.
  int selection_focus_position() const { return focus_; }
  /// Where the caret is, in characters from the start; setting it unmarks the text, and keeps it
  /// within the text.
  int caret_position() const { return focus_; }
  void set_selection_anchor_position(int position) { anchor_ = Within(position); }
  void set_selection_focus_position(int position) { focus_ = Within(position); }
  void set_caret_position(int position) { anchor_ = focus_ = Within(position); }

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnSelect(EventData& data) override;
  void OnDeselect(EventData&) override { EndEdit(); }

  static void Declare(Class<InputField>& c);

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;

  int length() const { return static_cast<int>(text_.size()); }
  int Within(int position) const { return std::clamp(position, 0, length()); }
  void Change(std::u32string text, int caret);
  void ReplaceMarked(std::u32string_view typed);
  void Press(Key key);
  void MoveCaret(int position);
  void EndEdit();

  float Width(int begin, int end) const;
  float XOf(int position) const;
  int PositionAt(const PointerEventData& data) const;
  void ScrollToCaret();
  void ShowCaret();

  std::u32string text_;
  int anchor_ = 0;
  int focus_ = 0;
  bool focused_ = false;
  /// The characters that `text_component` shows.
  int shown_begin_ = 0;
  int shown_end_ = 0;
  Ref<Graphic> caret_;
};

}  // namespace Engine::UI
