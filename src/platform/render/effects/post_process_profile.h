#pragma once

#include "platform/assets/asset.h"

namespace Engine {

/// A setting's value, which counts only while `overridden` is set.
template <class T>
struct ProfileParameter {
  T value{};
  bool overridden = false;

  T Or(const T& neutral) const { return overridden ? value : neutral; }

  static void Declare(Class<ProfileParameter>& c) {
    c.Name(std::is_same_v<T, Color> ? "Engine.ColorParameter" : "Engine.FloatParameter");
    c.template Field<&ProfileParameter::value>("value");
    c.template Field<&ProfileParameter::overridden>("overridden");
  }
};

/// A glow around what is brighter than `threshold`.
class BloomSetting : public HostObject {
 public:
  bool active = true;
  ProfileParameter<float> intensity;
  ProfileParameter<float> threshold;
  ProfileParameter<Color> color{kWhite};

  static void Declare(Class<BloomSetting>& c);
};

/// Factors on the picture's colours; 1 and white change nothing.
class ColorGradingSetting : public HostObject {
 public:
  bool active = true;
  ProfileParameter<float> saturation{1};
  ProfileParameter<float> contrast{1};
  ProfileParameter<Color> color_filter{kWhite};

  static void Declare(Class<ColorGradingSetting>& c);
};

/// What a `PostProcessVolume` does to the picture. Either setting may be missing.
class PostProcessProfile : public Asset {
 public:
  Shared<BloomSetting> bloom;
  Shared<ColorGradingSetting> color_grading;

  static void Declare(Class<PostProcessProfile>& c);
};

}  // namespace Engine
