/*
 * Builds the text of the engine's own shaders by filling one common frame from a table, where an
 * entry gives its name, whether it is see-through, and optional extra directives and a last
 * fragment step.
 */
#include "platform/render/materials/builtin_shaders.h"

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr std::string_view kSeeThrough = R"(
@queue 3000
@state _Cull Off
@state _DepthWrite Off
@state _BlendSource SourceAlpha
@state _BlendDestination OneMinusSourceAlpha
)";

// `fmt::format` fills the four `{}` in order; braces meant for the shader itself must be doubled.
constexpr std::string_view kFrame = R"(
@shader {}
@property _MainTex white
@property _Color 1 1 1 1
{}
{}
@fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;
void main() {{
  o_color = texture(_MainTex, v_uv) * _Color * v_color;
  {}
}}
)";

struct Builtin {
  std::string_view name;
  bool see_through;
  std::string_view directives{};
  std::string_view last_step{};
};

// Extra directives land after those of `kSeeThrough`, which is how the additive entry restates the
// blend destination. The premultiplied entry adds its source unscaled, so its last step applies
// the tint's alpha to the colour: an alpha of 0.5 halves it.
constexpr Builtin kBuiltins[] = {
    {"Unlit", false},
    {"Lit", false, "", "o_color.rgb *= Daylight();"},
    {"Transparent", true},
    {"UI", true, "@keyword ALPHA_CLIP",
     "\n#ifdef ALPHA_CLIP\nif (o_color.a < 0.001) discard;\n#endif"},
    {"Particles/Additive", true, "@state _BlendDestination One"},
    {"Particles/Alpha Blended Premultiply", true, "@state _BlendSource One",
     "o_color.rgb *= _Color.a * v_color.a;"},
};

}  // namespace

std::string BuiltinShaderText(std::string_view name) {
  for (const Builtin& each : kBuiltins) {
    if (each.name != name) continue;
    return fmt::format(kFrame, name, each.see_through ? kSeeThrough : "", each.directives,
                       each.last_step);
  }
  return {};
}

}  // namespace Engine
