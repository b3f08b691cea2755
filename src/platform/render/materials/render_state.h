#pragma once

#include <array>
#include <string_view>

#include "platform/render/materials/property_block.h"

namespace Engine {

enum class Comparison {
  kNever,
  kLess,
  kEqual,
  kLessEqual,
  kGreater,
  kNotEqual,
  kGreaterEqual,
  kAlways
};
enum class StencilOperation { kKeep, kZero, kReplace, kIncrement, kDecrement, kInvert };

/// The bits of "_ColorMask" are red 1, green 2, blue 4 and alpha 8.
inline constexpr int kAllColorChannels = 15;

/// How a pass is culled, tested and blended. A shader file gives each setting its value, and a
/// material or a property block overrides it with a number under the setting's name:
///
///   _Cull  _DepthTest  _DepthWrite  _BlendSource  _BlendDestination  _ColorMask
///   _StencilRef  _StencilTest (a `Comparison`)  _StencilPass (a `StencilOperation`)
///   _StencilReadMask  _StencilWriteMask
class RenderState {
 public:
  RenderState();

  /// Sets one setting from a shader file's words. Returns false when none has this name.
  bool Read(std::string_view name, std::string_view value);

  /// Takes the settings that `values` has; a number outside a setting's range is passed by.
  void Override(const PropertyBlock& values);

  /// Makes this the device's state.
  void Apply() const;

 private:
  static constexpr size_t kSettingCount = 11;

  std::array<int, kSettingCount> values_;
};

}  // namespace Engine
