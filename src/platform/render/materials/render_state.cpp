/*
 * Turns named render settings into OpenGL ES state. Each setting is kept as a small integer, at
 * the same place in `values_` as its row in `Settings`. The constructor fills in the initial
 * values, `Read` replaces them from a shader file's words, `Override` from a property block's
 * numbers, and `Apply` translates the result into device calls. The last value written wins, so
 * overrides have to come after reading and before `Apply`.
 */
#include "platform/render/materials/render_state.h"

#include <GLES3/gl3.h>

#include <charconv>
#include <span>

namespace Engine {
namespace {

struct Choice {
  std::string_view word;
  GLenum code;
};

constexpr Choice kFaces[] = {{"Off", GL_NONE}, {"Front", GL_FRONT}, {"Back", GL_BACK}};
constexpr Choice kSwitch[] = {{"Off", GL_FALSE}, {"On", GL_TRUE}};
// The order must stay that of `Comparison`, because the enum's number is used as the index:
// `kLessEqual` is 3, and place 3 here is GL_LEQUAL. `kOperations` follows `StencilOperation` in
// the same way.
constexpr Choice kComparisons[] = {{"Never", GL_NEVER},         {"Less", GL_LESS},
                                   {"Equal", GL_EQUAL},         {"LessEqual", GL_LEQUAL},
                                   {"Greater", GL_GREATER},     {"NotEqual", GL_NOTEQUAL},
                                   {"GreaterEqual", GL_GEQUAL}, {"Always", GL_ALWAYS}};
constexpr Choice kOperations[] = {{"Keep", GL_KEEP},       {"Zero", GL_ZERO},
                                  {"Replace", GL_REPLACE}, {"Increment", GL_INCR},
                                  {"Decrement", GL_DECR},  {"Invert", GL_INVERT}};
constexpr Choice kFactors[] = {{"Zero", GL_ZERO},
                               {"One", GL_ONE},
                               {"SourceAlpha", GL_SRC_ALPHA},
                               {"OneMinusSourceAlpha", GL_ONE_MINUS_SRC_ALPHA},
                               {"SourceColor", GL_SRC_COLOR},
                               {"OneMinusSourceColor", GL_ONE_MINUS_SRC_COLOR},
                               {"DestinationColor", GL_DST_COLOR},
                               {"OneMinusDestinationColor", GL_ONE_MINUS_DST_COLOR}};

/// Its value is a place among its choices, or without choices a byte.
struct Setting {
  PropertyId id;
  int initial;
  std::span<const Choice> choices{};

  // With eight choices this takes numbers from 0 up to but not including 8. NaN fails both
  // comparisons and is refused.
  bool Takes(float value) const {
    return value >= 0 && value < (choices.empty() ? 256 : choices.size());
  }
};

// These index both `Settings` and `values_`, so a new setting needs its row at the same position
// in the table, and `kSettingCount` must grow with it.
enum Place {
  kCull,
  kDepthTest,
  kDepthWrite,
  kBlendSource,
  kBlendDestination,
  kColorMask,
  kStencilRef,
  kStencilTest,
  kStencilPass,
  kStencilReadMask,
  kStencilWriteMask,
};

std::span<const Setting> Settings() {
  static const Setting kSettings[] = {
      {"_Cull", 2, kFaces},
      {"_DepthTest", static_cast<int>(Comparison::kLessEqual), kComparisons},
      {"_DepthWrite", 1, kSwitch},
      {"_BlendSource", 1, kFactors},
      {"_BlendDestination", 0, kFactors},
      {"_ColorMask", kAllColorChannels},
      {"_StencilRef", 0},
      {"_StencilTest", static_cast<int>(Comparison::kAlways), kComparisons},
      {"_StencilPass", static_cast<int>(StencilOperation::kKeep), kOperations},
      {"_StencilReadMask", 255},
      {"_StencilWriteMask", 255},
  };
  return kSettings;
}

// A setting can be given as a word or as its number: for "_Cull", both "Back" and "2" give 2. Text
// that does not start with a number leaves -1, which no setting takes, so it ends in the error.
int ReadValue(const Setting& setting, std::string_view text) {
  const auto choice = std::ranges::find(setting.choices, text, &Choice::word);
  if (choice != setting.choices.end()) return static_cast<int>(choice - setting.choices.begin());
  int number = -1;
  std::from_chars(text.data(), text.data() + text.size(), number);
  if (!setting.Takes(static_cast<float>(number))) {
    throw Error("{} cannot be \"{}\"", setting.id.name(), text);
  }
  return number;
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace

RenderState::RenderState() {
  std::ranges::transform(Settings(), values_.begin(), &Setting::initial);
}

bool RenderState::Read(std::string_view name, std::string_view value) {
  const auto settings = Settings();
  const auto found = std::ranges::find(settings, PropertyId(name), &Setting::id);
  if (found == settings.end()) return false;
  values_[found - settings.begin()] = ReadValue(*found, value);
  return true;
}

void RenderState::Override(const PropertyBlock& values) {
  const auto settings = Settings();
  for (size_t i = 0; i < kSettingCount; ++i) {
    // Numbers are stored as the x of a vector, so only x is read. A missing property, a matrix or
    // a texture gives null here and leaves the setting alone.
    const Vector4* value = std::get_if<Vector4>(values.Find(settings[i].id));
    if (value && settings[i].Takes(value->x)) values_[i] = ToInt(value->x);
  }
}

void RenderState::Apply() const {
  // Works only for settings that have choices; the masks and the stencil reference are read from
  // `values_` directly.
  const auto code = [this](Place place) { return Settings()[place].choices[values_[place]].code; };
  Switch(GL_CULL_FACE, code(kCull) != GL_NONE);
  if (code(kCull) != GL_NONE) glCullFace(code(kCull));

  // OpenGL writes no depth while the depth test is off, so a pass that writes depth with "Always"
  // still needs the test on.
  Switch(GL_DEPTH_TEST, code(kDepthTest) != GL_ALWAYS || code(kDepthWrite));
  glDepthFunc(code(kDepthTest));
  glDepthMask(code(kDepthWrite));

  // One and Zero replace the target's colour outright, which is what happens without blending.
  // With SourceAlpha and OneMinusSourceAlpha, alpha 0.5 over alpha 1 gives 0.5 * 1 + 1 * 0.5 = 1;
  // weighting it by itself would give 0.75.
  const GLenum source = code(kBlendSource);
  const GLenum destination = code(kBlendDestination);
  Switch(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
  // Alpha is not weighted by itself, so that an opaque picture stays opaque.
  glBlendFuncSeparate(source, destination, source == GL_SRC_ALPHA ? GL_ONE : source, destination);
  const auto channel = [this](int bit) { return (values_[kColorMask] & bit) != 0; };
  glColorMask(channel(1), channel(2), channel(4), channel(8));

  // "Always" with an operation such as "Replace" still has to write the stencil, so the test is
  // off only when it would neither reject nor change anything.
  Switch(GL_STENCIL_TEST, code(kStencilTest) != GL_ALWAYS || code(kStencilPass) != GL_KEEP);
  glStencilFunc(code(kStencilTest), values_[kStencilRef], values_[kStencilReadMask]);
  glStencilOp(GL_KEEP, GL_KEEP, code(kStencilPass));
  glStencilMask(values_[kStencilWriteMask]);
}

}  // namespace Engine
