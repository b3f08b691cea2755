#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tween/tween.h"

namespace Engine {

/// The tween of `Tweens::Typing`.
class TypingTween : public Tween {
 public:
  TypingTween(Object& target, std::string text, float seconds,
              std::function<void(const std::string&)> set);

 private:
  void Apply(float progress) override;

  /// Puts the first `count` characters, with their tags, into `typed_`; returns how many there
  /// were.
  int TypeUpTo(int count);

  std::string text_;
  std::function<void(const std::string&)> set_;
  std::string typed_;
  std::vector<std::string_view> open_tags_;
  int character_count_;
  int shown_ = -1;
};

}  // namespace Engine
