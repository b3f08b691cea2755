/*
 * Turns a stream of fed events into input state that holds still for a whole frame. The Feed
 * functions check their arguments and append to waiting_; in the input phase BeginFrame clears the
 * per-frame values, takes the queue and applies the events in order. The queries then read that
 * state, so an event fed later in a frame shows in the next one. Finger events also drive the
 * mouse: a finger that lands while no other is down moves it and holds its left button until it
 * lifts.
 */
#include "platform/input/input.h"

#include "platform/reflect/class.h"
#include "platform/system/time.h"

namespace Engine {
namespace {

/// A tap counts on from the last one within this time and distance.
constexpr float kTapSeconds = 0.3f;
constexpr float kTapPixels = 40;

// Checked when fed, so the error reaches the caller that fed it, and a NaN never gets into the
// running sums.
const Vector2& Finite(const Vector2& point) {
  if (!IsFinite(point)) throw Error("a pointer position must be finite");
  return point;
}

size_t ButtonIndex(int button) { return CheckIndex(button, kMouseButtonCount); }
size_t KeyIndex(Key key) { return CheckIndex(static_cast<int>(key), kKeyCount); }

}  // namespace

Input::Input() {
  World::Current().Schedule(Phase::kInput, [this] { BeginFrame(); });
}

void Input::FeedMouseMove(const Vector2& position) {
  Use<Input>().waiting_.push_back(MouseMove{Finite(position)});
}

void Input::FeedMouseButton(int button, bool down) {
  // Called only for its check: Apply uses the number later as a bit index without checking it
  // again.
  ButtonIndex(button);
  Use<Input>().waiting_.push_back(MouseButton{button, down});
}

void Input::FeedWheel(const Vector2& notches) {
  Use<Input>().waiting_.push_back(Wheel{Finite(notches)});
}

void Input::FeedTouch(int finger_id, TouchPhase phase, const Vector2& position) {
  Use<Input>().waiting_.push_back(Finger{finger_id, phase, Finite(position)});
}

void Input::FeedKey(Key key, bool down) {
  // As with buttons, this is where a key is checked; Apply trusts it.
  KeyIndex(key);
  Use<Input>().waiting_.push_back(KeyChange{key, down});
}

void Input::FeedText(std::string text) { Use<Input>().waiting_.push_back(Typed{std::move(text)}); }

bool Input::IsButtonHeld(int button) { return Use<Input>().buttons_.held[ButtonIndex(button)]; }

bool Input::WasButtonPressed(int button) {
  return Use<Input>().buttons_.pressed[ButtonIndex(button)];
}

bool Input::WasButtonReleased(int button) {
  return Use<Input>().buttons_.released[ButtonIndex(button)];
}

bool Input::IsKeyHeld(Key key) { return Use<Input>().keys_.held[KeyIndex(key)]; }
bool Input::WasKeyPressed(Key key) { return Use<Input>().keys_.pressed[KeyIndex(key)]; }
bool Input::WasKeyReleased(Key key) { return Use<Input>().keys_.released[KeyIndex(key)]; }

Touch Input::GetTouch(int index) {
  const std::vector<Touch>& touches = Use<Input>().touches_;
  return touches[CheckIndex(index, touches.size())];
}

void Input::BeginFrame() {
  mouse_motion_ = wheel_ = {};
  // What is held carries over, while pressed and released start empty.
  buttons_ = {buttons_.held, {}, {}};
  keys_ = {keys_.held, {}, {}};
  typed_text_.clear();
  // A lifted finger stays in the list through the frame of its lift, and goes only now.
  std::erase_if(touches_, std::mem_fn(&Touch::IsOver));
  for (Touch& touch : touches_) {
    // Holds unless an event below changes it, so a finger without news reads as stationary.
    touch.phase = TouchPhase::kStationary;
    touch.delta_position = {};
    touch.delta_time = Time::unscaled_delta_time();
  }
  current_.clear();
  // The swap leaves waiting_ empty for new events and keeps this frame's events for happenings().
  current_.swap(waiting_);
  for (const Happening& happening : current_) {
    std::visit([this](const auto& each) { Apply(each); }, happening);
  }
}

void Input::Apply(const MouseMove& move) {
  // Sums the steps of a frame: from x = 10, moves to 15 and then 12 give 5 - 3 = 2.
  mouse_motion_ += move.position - std::exchange(mouse_position_, move.position);
}

void Input::Apply(const Finger& finger) {
  const auto touch = std::ranges::find_if(
      touches_, [&](const Touch& each) { return each.finger_id == finger.id && !each.IsOver(); });
  if (touch == touches_.end()) {
    // For a finger that is not down, only a beginning counts; a stray move or lift is dropped.
    if (finger.phase == TouchPhase::kBegan) BeginTouch(finger);
    return;
  }
  touch->delta_position += finger.position - std::exchange(touch->position, finger.position);
  // Relies on the order of TouchPhase, where ended and cancelled come last.
  if (finger.phase >= TouchPhase::kEnded) {
    touch->phase = finger.phase;
    // Keeps the place and count of this touch, with the time of its lift, for BeginTouch to
    // compare with the next one.
    last_tap_ = *touch;
    last_tap_time_ = Time::unscaled_time();
  } else if (touch->phase != TouchPhase::kBegan) {
    touch->phase = TouchPhase::kMoved;
  }
  if (mouse_finger_ != finger.id) return;
  // The mouse moves before the button changes, so a release happens where the finger was lifted.
  Apply(MouseMove{finger.position});
  buttons_.Set(kLeftButton, !touch->IsOver());
  // Another finger that is still down does not take over; the mouse waits for one that lands when
  // none is down.
  if (touch->IsOver()) mouse_finger_.reset();
}

void Input::BeginTouch(const Finger& finger) {
  // A touch 0.2 seconds after the last lift and 30 pixels away raises the count from 1 to 2. The
  // initial time of -1 keeps a touch at time 0 from counting as a repeat.
  const bool repeats = Time::unscaled_time() - last_tap_time_ <= kTapSeconds &&
                       Distance(finger.position, last_tap_.position) <= kTapPixels;
  // Tested before the new touch is added. It also holds for an empty list, and for one with only
  // fingers lifted in this frame.
  if (std::ranges::all_of(touches_, &Touch::IsOver)) {
    mouse_finger_ = finger.id;
    // Set directly rather than through MouseMove, so the jump to the finger does not count as
    // mouse motion.
    mouse_position_ = finger.position;
    buttons_.Set(kLeftButton, true);
  }
  // Position and raw_position start out equal, and the phase keeps its default, began.
  touches_.push_back(
      {finger.id, finger.position, finger.position, {}, 0, repeats ? last_tap_.tap_count + 1 : 1});
}

// A free function, since an enum cannot have a static member as Touch and Input do.
void Declare(Enum<TouchPhase>& e) {
  e.Name("Engine.TouchPhase");
  e.Value("Began", TouchPhase::kBegan);
  e.Value("Moved", TouchPhase::kMoved);
  e.Value("Stationary", TouchPhase::kStationary);
  e.Value("Ended", TouchPhase::kEnded);
  e.Value("Canceled", TouchPhase::kCanceled);
}

void Touch::Declare(Class<Touch>& c) {
  c.Name("Engine.Touch").CrossesAs("Touch");
  c.Field<&Touch::finger_id>("finger_id");
  c.Field<&Touch::position>("position");
  c.Field<&Touch::raw_position>("raw_position");
  c.Field<&Touch::delta_position>("delta_position");
  c.Field<&Touch::delta_time>("delta_time");
  c.Field<&Touch::tap_count>("tap_count");
  c.Field<&Touch::phase>("phase");
}

void Input::Declare(Class<Input>& c) {
  c.Name("Engine.Input");
  c.Property<&Input::mouse_position>("mouse_position");
  c.Property<&Input::mouse_motion>("mouse_motion");
  c.Property<&Input::wheel>("wheel");
  c.Property<&Input::typed_text>("typed_text");
  c.Property<&Input::touch_count>("touch_count");
  c.Method<&Input::GetTouch>("GetTouch");
  c.Method<&Input::IsButtonHeld>("IsButtonHeld");
  c.Method<&Input::WasButtonPressed>("WasButtonPressed");
  c.Method<&Input::WasButtonReleased>("WasButtonReleased");
  c.Method<&Input::IsKeyHeld>("IsKeyHeld");
  c.Method<&Input::WasKeyPressed>("WasKeyPressed");
  c.Method<&Input::WasKeyReleased>("WasKeyReleased");
  // With these a script can act out a user, as the showcase's tour does.
  c.Method<&Input::FeedTouch>("FeedTouch");
  c.Method<&Input::FeedText>("FeedText");
}

}  // namespace Engine
