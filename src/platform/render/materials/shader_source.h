#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/materials/render_state.h"

namespace Engine {

/// Draws are ordered by their queue. Up to `kLastOpaqueQueue` they count as opaque; later ones are
/// drawn from back to front.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kLastOpaqueQueue = 2500;
inline constexpr int kTransparentQueue = 3000;

/// A shader file taken apart; docs/drawing.md describes the format.
struct ShaderSource {
  struct Pass {
    std::string name;
    RenderState state;
    std::string common;
    std::string vertex;
    std::string fragment;
  };

  std::string name;
  int queue = kOpaqueQueue;
  PropertyBlock defaults;
  /// The texture properties that read as transparent black, not white, while they are not set.
  std::vector<PropertyId> black_textures;
  std::vector<std::string> keywords;
  std::vector<Pass> passes;

  /// Throws "<file>:<line>: <what>".
  static ShaderSource Parse(std::string_view text, const std::string& file);
};

}  // namespace Engine
