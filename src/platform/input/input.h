#pragma once

#include <bitset>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/input/key.h"
#include "platform/math/vector.h"
#include "platform/system/world.h"

namespace Engine {

inline constexpr int kLeftButton = 0;
inline constexpr int kRightButton = 1;
inline constexpr int kMiddleButton = 2;
inline constexpr int kMouseButtonCount = 3;

/// Where a touch is in its life, from the first contact to the lift.
enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCanceled };
void Declare(Enum<TouchPhase>& e);

/// One finger in the current frame.
struct Touch {
  int finger_id = 0;
  Vector2 position;
  /// Where the finger came down.
  Vector2 raw_position;
  Vector2 delta_position;
  float delta_time = 0;
  /// 2 for the second of two quick taps on one spot, and so on.
  int tap_count = 1;
  TouchPhase phase = TouchPhase::kBegan;

  bool IsOver() const { return phase >= TouchPhase::kEnded; }

  static void Declare(Class<Touch>& c);
};

/// Mouse, touch and keyboard, in screen pixels from the bottom left. The window and the tests feed
/// events in; they take effect, in their order, in the next `Phase::kInput`. The first finger also
/// acts as the mouse with its left button.
class Input : public Service {
 public:
  struct MouseMove {
    Vector2 position;
  };
  struct MouseButton {
    int button;
    bool down;
  };
  struct Wheel {
    Vector2 notches;
  };
  struct Finger {
    int id;
    TouchPhase phase;
    Vector2 position;
  };
  struct KeyChange {
    Key key;
    bool down;
  };
  struct Typed {
    std::string text;
  };
  using Happening = std::variant<MouseMove, MouseButton, Wheel, Finger, KeyChange, Typed>;

  Input();

  static void FeedMouseMove(const Vector2& position);
  static void FeedMouseButton(int button, bool down);
  /// Positive y is away from the user.
  static void FeedWheel(const Vector2& notches);
  /// Queues a finger's change for the next frame, as the platform would; the first finger down
  /// also acts as the left mouse button.
  static void FeedTouch(int finger_id, TouchPhase phase, const Vector2& position);
  /// A held key that repeats goes down again.
  static void FeedKey(Key key, bool down);
  /// Queues text typed as UTF-8 for the next frame.
  static void FeedText(std::string text);

  /// Where the mouse or the first finger last was, in screen pixels.
  static Vector2 mouse_position() { return Use<Input>().mouse_position_; }
  /// How far the mouse and its wheel have moved in this frame.
  static Vector2 mouse_motion() { return Use<Input>().mouse_motion_; }
  /// How far the wheel has turned in this frame, in notches; y is the usual wheel.
  static Vector2 wheel() { return Use<Input>().wheel_; }

  /// "Pressed" and "released" mean in this frame; a quick click is both.
  static bool IsButtonHeld(int button);
  /// Whether mouse button `button` (0 is the left) went down in this frame; an error for a button
  /// that does not exist.
  static bool WasButtonPressed(int button);
  /// Whether mouse button `button` came up in this frame; an error for one that does not exist.
  static bool WasButtonReleased(int button);
  /// Whether `key` is down now.
  static bool IsKeyHeld(Key key);
  /// Whether `key` went down in this frame, or repeated.
  static bool WasKeyPressed(Key key);
  /// Whether `key` came up in this frame.
  static bool WasKeyReleased(Key key);

  /// What has been typed in this frame, as UTF-8.
  static const std::string& typed_text() { return Use<Input>().typed_text_; }

  /// The fingers that are down or were lifted in this frame, the oldest first.
  static int touch_count() { return static_cast<int>(Use<Input>().touches_.size()); }
  /// The finger at `index` among `touch_count`, from 0; an error when there is none.
  static Touch GetTouch(int index);

  /// What was fed for this frame, for those to whom the order matters.
  static std::span<const Happening> happenings() { return Use<Input>().current_; }

  static void Declare(Class<Input>& c);

 private:
  template <size_t kCount>
  struct Switches {
    std::bitset<kCount> held, pressed, released;

    void Set(size_t index, bool down) {
      if (held[index] == down) return;
      held[index] = down;
      (down ? pressed : released)[index] = true;
    }
  };

  void BeginFrame();
  void Apply(const MouseMove& move);
  void Apply(const MouseButton& change) { buttons_.Set(change.button, change.down); }
  void Apply(const Wheel& turn) { wheel_ += turn.notches; }
  void Apply(const Finger& finger);
  void Apply(const KeyChange& change) { keys_.Set(static_cast<size_t>(change.key), change.down); }
  void Apply(const Typed& typed) { typed_text_ += typed.text; }
  void BeginTouch(const Finger& finger);

  std::vector<Happening> waiting_;
  std::vector<Happening> current_;
  Vector2 mouse_position_;
  Vector2 mouse_motion_;
  Vector2 wheel_;
  Switches<kMouseButtonCount> buttons_;
  Switches<kKeyCount> keys_;
  std::string typed_text_;
  std::vector<Touch> touches_;
  std::optional<int> mouse_finger_;
  Touch last_tap_;
  float last_tap_time_ = -1;
};

}  // namespace Engine
