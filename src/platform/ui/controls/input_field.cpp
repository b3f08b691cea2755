/*
 * Edits a line of text kept as UTF-32, with the marked range between `anchor_` and `focus_`.
 * OnUpdate turns typed text and keys into replacements, caret moves or the end of the edit; each
 * new text passes through Change, which keeps the stored positions within it. OnLateUpdate then
 * picks the characters that fit, hands them to the text component and places the caret. The
 * helpers that measure need a text component with a font, which OnLateUpdate and PositionAt check
 * before they call them.
 */
#include "platform/ui/controls/input_field.h"

#include "platform/base/utf8.h"
#include "platform/input/input.h"
#include "platform/system/time.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/graphics/image.h"

namespace Engine::UI {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr char kCaretName[] = "Caret";

}  // namespace

InputField::InputField()
    : Selectable({EventKind::kPointerClick, EventKind::kDrag, EventKind::kDeselect}) {}

std::string InputField::text() const { return EncodeUtf8(text_); }

void InputField::set_text(const std::string& text) {
  std::u32string characters = DecodeUtf8(text);
  // Cut after decoding, so the limit counts characters and not bytes, and never splits one.
  if (character_limit > 0) characters = characters.substr(0, character_limit);
  Change(std::move(characters), focus_);
}

void InputField::OnPointerDown(PointerEventData& data) {
  // The base comes first: if the press selects the field, OnSelect marks the whole text, and
  // MoveCaret below then replaces that mark with the pressed position.
  Selectable::OnPointerDown(data);
  if (!TakesInput()) return;
  focused_ = EventSystem::selected().get() == &object();
  MoveCaret(PositionAt(data));
}

void InputField::OnDrag(PointerEventData& data) {
  // Only the focus follows the pointer; the anchor stays where the press put it, so dragging marks
  // text.
  if (focused_) focus_ = PositionAt(data);
}

void InputField::OnSelect(EventData&) {
  focused_ = TakesInput();
  anchor_ = 0;
  focus_ = length();
}

void InputField::OnUpdate() {
  if (!focused_) return;
  for (const Input::Happening& happening : Input::happenings()) {
    // Checked before each happening, since a return key or a listener can end the edit midway; the
    // rest of this frame's input is then ignored.
    if (!focused_ || !TakesInput()) return;
    if (const auto* typed = std::get_if<Input::Typed>(&happening)) {
      std::u32string characters = DecodeUtf8(typed->text);
      // Drops control characters such as tab and line feed, which would not fit a single line.
      std::erase_if(characters, [](char32_t code) { return code < ' '; });
      if (!characters.empty()) ReplaceMarked(characters);
    } else if (const auto* change = std::get_if<Input::KeyChange>(&happening)) {
      if (change->down) Press(change->key);
    }
  }
}

void InputField::OnLateUpdate() {
  // A field that is switched off gets no word of losing the selection.
  focused_ = focused_ && EventSystem::selected().get() == &object();
  if (placeholder) placeholder->tint.a = text_.empty() ? 1 : 0;
  if (!text_component || !text_component->font) return;
  // Must precede the lines below: it chooses the shown range that the text is cut from and that
  // the caret is measured against.
  ScrollToCaret();
  text_component->rich_text = text_component->wrap = false;
  text_component->set_text(
      EncodeUtf8(std::u32string_view(text_).substr(shown_begin_, shown_end_ - shown_begin_)));
  ShowCaret();
}

void InputField::Change(std::u32string text, int caret) {
  const bool changed = text != text_;
  text_ = std::move(text);
  // Positions are clamped to the new text before the event is raised, so a listener finds the
  // field consistent. An equal text still moves the caret but raises nothing.
  set_caret_position(caret);
  shown_begin_ = Within(shown_begin_);
  shown_end_ = Within(shown_end_);
  if (changed) on_value_changed->Raise(ToValue(this->text()));
}

void InputField::ReplaceMarked(std::u32string_view typed) {
  const int begin = std::min(anchor_, focus_);
  const int marked = std::abs(focus_ - anchor_);
  // Marked characters make room, as they are about to go: with a limit of 10, a length of 9 and 2
  // marked, 3 typed characters fit. A text already over the limit gives 0 and not a negative
  // count.
  if (character_limit > 0)
    typed = typed.substr(0, std::max(character_limit - (length() - marked), 0));
  Change(std::u32string(text_).replace(begin, marked, typed),
         begin + static_cast<int>(typed.size()));
}

void InputField::Press(Key key) {
  switch (key) {
    case Key::kBackspace:
    case Key::kDelete:
      // With nothing marked, the neighbouring character is marked and then removed like any other
      // range. At either end of the text the range stays empty and nothing changes.
      if (anchor_ == focus_) anchor_ = Within(focus_ + (key == Key::kDelete ? 1 : -1));
      return ReplaceMarked({});
    case Key::kLeft:
      return MoveCaret(focus_ - 1);
    case Key::kRight:
      return MoveCaret(focus_ + 1);
    case Key::kHome:
      return MoveCaret(0);
    case Key::kEnd:
      return MoveCaret(length());
    case Key::kReturn:
    case Key::kEscape:
      return EndEdit();
    default:
      return;
  }
}

void InputField::MoveCaret(int position) {
  focus_ = Within(position);
  // With shift held the anchor stays: from 2, moving right twice marks the characters 2 and 3.
  if (!Input::IsKeyHeld(Key::kShift)) anchor_ = focus_;
}

void InputField::EndEdit() {
  // Clearing the flag first means one report for each edit: after a return key, the later loss of
  // the selection raises nothing.
  if (std::exchange(focused_, false)) on_end_edit->Raise(ToValue(text()));
}

float InputField::Width(int begin, int end) const {
  const Text& label = *text_component;
  float ems = 0;
  for (int i = begin; i < end; ++i) ems += label.font->Advance(text_[i], label.font_style);
  return ems * static_cast<float>(label.font_size);
}

float InputField::XOf(int position) const {
  const Rect& box = text_component->rect_transform().rect();
  // Space left over is split by the slack: 60 of text in a box of 100 leaves 40, so a slack of 0.5
  // starts the text 20 in.
  const float spare = box.width - Width(shown_begin_, shown_end_);
  return box.x + spare * text_component->Slack().x +
         Width(shown_begin_, std::min(position, shown_end_));
}

int InputField::PositionAt(const PointerEventData& data) const {
  if (!text_component || !text_component->font) return length();
  const auto point = text_component->rect_transform().ScreenToLocal(data.position, data.camera);
  if (!point) return focus_;
  int position = shown_begin_;
  // Runs on past the shown part, so a drag beyond the right edge reaches hidden characters and the
  // next scroll follows it.
  for (float x = XOf(position); position < length(); ++position) {
    const float advance = Width(position, position + 1);
    // The nearer side of a character wins: for one from 20 to 30, a point at 24 falls before it
    // and one at 26 after it.
    if (point->x < x + advance / 2) break;
    x += advance;
  }
  return position;
}

void InputField::ScrollToCaret() {
  const float room = text_component->rect_transform().rect().width;
  // The first position from which the text up to `end` still fits.
  const auto earliest_for = [&](int end) {
    float used = 0;
    while (end > 0 && (used += Width(end - 1, end)) <= room) --end;
    return end;
  };
  const int caret = focused_ ? focus_ : 0;
  // Scrolls no further than the caret requires, and back when that would leave empty room after
  // the text's end. With room for 5 equal characters out of 10, a start of 0 and the caret at 7,
  // the start becomes 2 and the end 7. Without focus the caret counts as 0, which shows the
  // beginning.
  shown_begin_ =
      std::min({std::max(shown_begin_, earliest_for(caret)), caret, earliest_for(length())});
  float used = 0;
  shown_end_ = shown_begin_;
  while (shown_end_ < length() && (used += Width(shown_end_, shown_end_ + 1)) <= room) ++shown_end_;
}

void InputField::ShowCaret() {
  if (caret_) caret_->set_enabled(focused_);
  if (!focused_) return;
  if (!caret_) {
    // A copy of a field that was being edited brings its caret along.
    const Ref<Transform> copied = text_component->transform().Find(kCaretName);
    SceneObject& owner =
        copied ? copied->object()
               : RectTransform::NewChild(text_component->object(), kCaretName).object();
    caret_ = owner.GetOrAddComponent<Image>();
    // Lets the pointer pass through the caret to what lies behind it.
    caret_->raycast_target = false;
  }
  const bool marks = anchor_ != focus_;
  // XOf stops at both ends of the shown part, so a mark that runs past it is drawn over visible
  // characters only.
  const float left = XOf(std::min(anchor_, focus_));
  const float width =
      marks ? XOf(std::max(anchor_, focus_)) - left : static_cast<float>(caret_width);
  const Rect& box = text_component->rect_transform().rect();
  const float height =
      text_component->font->face().line_height() * static_cast<float>(text_component->font_size);
  RectTransform& rect = caret_->rect_transform();
  const Vector2 anchor(0, 1 - text_component->Slack().y);
  rect.SetAnchors(anchor, anchor);
  rect.set_pivot(anchor);
  rect.set_size_delta({width, height});
  rect.set_anchored_position({left - box.x, 0});
  caret_->set_color(marks ? selection_color : text_component->color());
  // A single caret is lit for the first 0.6 of each blink period; a marked range stays lit.
  caret_->tint.a = marks || std::fmod(Time::unscaled_time(), kBlinkSeconds) < kBlinkSeconds * 0.6f;
}

void InputField::Declare(Class<InputField>& c) {
  using T = InputField;
  c.Name("Engine.UI.InputField").Base<Selectable>();
  c.Field<&T::text_component>("text_component");
  c.Field<&T::placeholder>("placeholder");
  c.Field<&T::character_limit>("character_limit");
  c.Field<&T::caret_width>("caret_width");
  c.Field<&T::selection_color>("selection_color");
  c.Property<&T::text, &T::set_text>("text");
  c.Field<&T::on_value_changed>("on_value_changed");
  c.Field<&T::on_end_edit>("on_end_edit");
  c.Property<&T::is_focused>("is_focused");
  c.Property<&T::caret_position, &T::set_caret_position>("caret_position", kScripted);
  c.Property<&T::selection_anchor_position, &T::set_selection_anchor_position>(
      "selection_anchor_position", kScripted);
  c.Property<&T::selection_focus_position, &T::set_selection_focus_position>(
      "selection_focus_position", kScripted);
}

}  // namespace Engine::UI
