/*
 * Shows a text bit by bit, with valid markup at each stage. `FirstPiece` splits off one character
 * or tag at a time, and `TypeUpTo` walks these pieces from the start of the text until enough
 * characters are typed, then closes the styles still open. `Apply` turns progress into a character
 * count and calls `set_` only when that count changes.
 */
#include "platform/tween/typing_tween.h"

#include "platform/base/utf8.h"

namespace Engine {
namespace {

/// The start of a text: one character, one picture or one tag.
struct Piece {
  size_t size = 1;
  /// The name of a tag that opens or closes a style.
  std::string_view style;
  bool closes = false;
};

// Expects a text that is not empty. A `<` counts as a tag only if a `>` follows before another `<`
// and the name is known; otherwise it is typed like any character. For `<color=red>` the name ends
// at the `=`. A `quad` has no style to close, so it counts as one character.
Piece FirstPiece(std::string_view text) {
  const size_t end = text.starts_with('<') ? text.find_first_of("<>", 1) : text.npos;
  if (end != text.npos && text[end] == '>') {
    const bool closes = text[1] == '/';
    const size_t start = closes ? 2 : 1;
    const std::string_view name = text.substr(start, text.find_first_of("= >") - start);
    if (name == "quad") return {end + 1};
    if (name == "b" || name == "i" || name == "color" || name == "size") {
      return {end + 1, name, closes};
    }
  }
  std::string_view rest = text;
  TakeCharacter(rest);
  return {text.size() - rest.size()};
}

}  // namespace

TypingTween::TypingTween(Object& target, std::string text, float seconds,
                         std::function<void(const std::string&)> set)
    : Tween(&target, seconds),
      text_(std::move(text)),
      set_(std::move(set)),
      character_count_(TypeUpTo(std::numeric_limits<int>::max())) {}

void TypingTween::Apply(float progress) {
  const int count = ToInt(std::round(double{Clamp01(progress)} * character_count_));
  // `shown_` starts at -1, so the first step calls `set_` even for a count of 0.
  if (std::exchange(shown_, count) == count) return;
  TypeUpTo(count);
  // The typed part stops right after its last character, so only the full text includes any tags
  // that follow it.
  set_(count == character_count_ ? text_ : typed_);
}

int TypingTween::TypeUpTo(int count) {
  open_tags_.clear();
  size_t size = 0;
  int typed = 0;
  while (size < text_.size() && typed < count) {
    const Piece piece = FirstPiece(std::string_view(text_).substr(size));
    size += piece.size;
    if (piece.style.empty()) {
      ++typed;
    } else if (!piece.closes) {
      // The names are views into `text_`, which must not change while they are held.
      open_tags_.push_back(piece.style);
    } else if (!open_tags_.empty()) {
      open_tags_.pop_back();
    }
  }
  typed_.assign(text_, 0, size);
  // Closes the innermost style first: `<b><i>Hi` gets `</i></b>`.
  for (auto tag = open_tags_.rbegin(); tag != open_tags_.rend(); ++tag) {
    typed_.append("</").append(*tag).append(">");
  }
  return typed;
}

}  // namespace Engine
