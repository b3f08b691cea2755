#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip_blender.h"
#include "platform/reflect/dictionary.h"

namespace Engine {

struct AnimatorState {
  std::string name;
  /// Without one the state drives nothing.
  Shared<AnimationClip> clip;
  float speed = 1;

  static void Declare(Class<AnimatorState>& c);
};

/// A way from one state to another, taken in the first frame in which all its conditions hold.
struct AnimatorTransition {
  /// Empty for every state but `to`.
  std::string from;
  std::string to;
  /// Without further conditions the parameter must be on, which is any number but 0.
  std::string parameter;
  std::optional<bool> is;
  std::optional<float> above;
  std::optional<float> below;
  /// Taking the transition switches the parameter off.
  bool trigger = false;
  /// Waits for the end of the state's clip.
  bool at_end = false;
  float fade_time = 0;

  static void Declare(Class<AnimatorTransition>& c);
};

/// A state machine over clips, steered by named parameters. It enters its first state whenever it
/// is enabled, unless one has been asked for. A state or parameter that it lacks is an error.
class Animator : public SwitchableComponent {
 public:
  /// By name, with their first values; a switch is 0 or 1.
  Dictionary<std::string, float> parameters;
  std::vector<AnimatorTransition> transitions;
  /// How fast every state plays, as a multiple of its own speed.
  float speed = 1;

  const std::vector<AnimatorState>& states() const { return states_; }
  void set_states(std::vector<AnimatorState> states);

  /// The name of the state that it is in; empty before the first.
  std::string state() const { return current_ ? current_->name : ""; }

  /// A number that stands for the name of a state.
  static int StateHash(std::string_view name);

  /// Enters the state at once; the one that it is in goes on.
  void Play(const std::string& name);

  /// Enters the state at this share of its clip. With `speed` 0 that scrubs the clip.
  void PlayAt(int state_hash, float normalized_time);

  /// Fades from the state that it is in to the state of this name over `seconds`.
  /// Fades from the state that it is in to the state of this name over `seconds`.
  void CrossFade(const std::string& name, float seconds);

  /// The parameter named `name`; an error when there is none.
  float GetFloat(const std::string& name) { return Parameter(name); }
  /// Sets the parameter named `name`, which transitions read; an error when there is none.
  void SetFloat(const std::string& name, float value) { Parameter(name) = value; }
  /// Whether the parameter named `name` is other than 0; an error when there is none.
  bool GetBool(const std::string& name) { return Parameter(name) != 0; }
  /// Sets the parameter named `name` to 1 or 0; an error when there is none.
  void SetBool(const std::string& name, bool on) { Parameter(name) = on; }

  /// The frame's work.
  void Step();

  static void Declare(Class<Animator>& c);

 private:
  void OnEnable() override;
  void OnDisable() override;

  float& Parameter(const std::string& name);
  ClipState& StateOf(const std::string& name) const;
  void Enter(ClipState& state, float fade_time);
  bool IsOpen(const AnimatorTransition& transition);
  void TakeTransition();

  std::vector<AnimatorState> states_;
  ClipBlender blender_;
  Shared<ClipState> current_;
};

}  // namespace Engine
