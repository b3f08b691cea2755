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
    /// The setting's value, which counts only while `overridden` is set.
    c.template Field<&ProfileParameter::value>("value");
    /// Whether `value` counts; otherwise the setting changes nothing.
    c.template Field<&ProfileParameter::overridden>("overridden");
  }
};

/// A glow around what is brighter than `threshold`.
class BloomSetting : public HostObject {
 public:
  /// Whether the glow is drawn.
  bool active = true;
  /// How strong the glow is.
  ProfileParameter<float> intensity;
  /// The brightness, in linear units, above which the picture glows.
  ProfileParameter<float> threshold;
  /// The glow's tint.
  ProfileParameter<Color> color{kWhite};

  static void Declare(Class<BloomSetting>& c);
};

/// Factors on the picture's colours; 1 and white change nothing.
class ColorGradingSetting : public HostObject {
 public:
  /// Whether the grading is applied.
  bool active = true;
  /// The colours' strength: 0 grey, 1 as they are.
  ProfileParameter<float> saturation{1};
  /// The spread of brightness about the middle grey: 1 as it is.
  ProfileParameter<float> contrast{1};
  /// A colour multiplied into the picture: white as it is.
  ProfileParameter<Color> color_filter{kWhite};

  static void Declare(Class<ColorGradingSetting>& c);
};

/// What a `PostProcessVolume` does to the picture. Either setting may be missing.
class PostProcessProfile : public Asset {
 public:
  /// The glow's settings; nil for none.
  Shared<BloomSetting> bloom;
  /// The colour settings; nil for none.
  Shared<ColorGradingSetting> color_grading;

  static void Declare(Class<PostProcessProfile>& c);
};

}  // namespace Engine
