/*
 * Gives each `Key` its name in reflection: letters and digits in loops that rely on their codes
 * being consecutive, the rest one by one.
 */
#include "platform/input/key.h"

#include "platform/reflect/class.h"

namespace Engine {

void Declare(Enum<Key>& e) {
  e.Name("Engine.Key");
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    // Named by the capital, valued by the small letter: 'C' gives 67 - 65 + 97 = 99, `Key::kC`.
    e.Value({letter}, static_cast<Key>(letter - 'A' + 'a'));
  }
  for (char digit = '0'; digit <= '9'; ++digit) {
    e.Value(fmt::format("Digit{}", digit), static_cast<Key>(digit));
  }
  e.Value("Backspace", Key::kBackspace);
  e.Value("Tab", Key::kTab);
  e.Value("Return", Key::kReturn);
  e.Value("Escape", Key::kEscape);
  e.Value("Space", Key::kSpace);
  e.Value("Delete", Key::kDelete);
  e.Value("Left", Key::kLeft);
  e.Value("Right", Key::kRight);
  e.Value("Up", Key::kUp);
  e.Value("Down", Key::kDown);
  e.Value("Home", Key::kHome);
  e.Value("End", Key::kEnd);
  e.Value("Shift", Key::kShift);
  e.Value("Control", Key::kControl);
  e.Value("Alt", Key::kAlt);
}

}  // namespace Engine
