#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/asset.h"

namespace Engine {

/// A bus that sources play into. Its volume and pitch also apply to the groups below it.
class MixerGroup : public Asset {
 public:
  /// In decibels; -80 and less is silence.
  float volume = 0;
  /// The speed of what plays into it, which raises the pitch with it; 1 as recorded.
  float pitch = 1;
  /// The names under which the mixer exposes the two values, if any.
  std::string exposed_volume;
  std::string exposed_pitch;

  const std::vector<Shared<MixerGroup>>& children() const { return children_; }
  /// A group can have only one parent.
  void set_children(std::vector<Shared<MixerGroup>> children);

  /// The factors on a source's loudness and pitch, with those of the groups above.
  float TotalGain() const;
  float TotalPitch() const;

  static void Declare(Class<MixerGroup>& c);

 private:
  std::vector<Shared<MixerGroup>> children_;
  std::weak_ptr<MixerGroup> parent_;
};

/// A tree of groups, some of whose values are exposed by name.
class AudioMixer : public Asset {
 public:
  std::vector<Shared<MixerGroup>> groups;

  /// The groups whose path, such as "Master/Effects/Steps", contains `path` as whole names;
  /// parents come first. "Effects" thus finds that group and then those below it.
  std::vector<Shared<MixerGroup>> FindGroups(const std::string& path) const;

  /// False when no value is exposed under the name.
  bool SetFloat(const std::string& name, float value);
  /// The value exposed under `name`; nil when none is.
  std::optional<float> GetFloat(const std::string& name) const;

  static void Declare(Class<AudioMixer>& c);

 private:
  float* FindExposed(const std::string& name) const;
};

}  // namespace Engine
