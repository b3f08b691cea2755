#include "platform/tween/ease.h"

#include "platform/reflect/class.h"

namespace Engine {
namespace {

/// Four arcs of one parabola, each a quarter as high as the one before.
float BounceOut(float t) {
  const float x = t * 2.75f;
  const auto arc = [x](float middle, float height) {
    return (x - middle) * (x - middle) + 1 - height;
  };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 1 / 4.0f);
  return x < 2.5f ? arc(2.25f, 1 / 16.0f) : arc(2.625f, 1 / 64.0f);
}

float Exponential(float t) { return t > 0 ? std::exp2(10 * (t - 1)) : 0; }

/// Makes a back ease overshoot by a tenth.
constexpr float kOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

/// A family is given by its "in" form; the other two are mirror images of it.
struct Family {
  const char* name;
  float (*in)(float t);
};

constexpr Family kFamilies[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", Exponential},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic",
     [](float t) { return Exponential(t) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); }},
    {"Back", [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }},
    {"Bounce", [](float t) { return 1 - BounceOut(1 - t); }},
};

constexpr const char* kForms[] = {"In", "Out", "InOut"};

static_assert(std::size(kFamilies) * std::size(kForms) == static_cast<size_t>(Ease::kInOutBounce));

}  // namespace

float Eased(Ease ease, float t) {
  if (ease == Ease::kLinear) return t;
  const size_t index = static_cast<size_t>(ease) - 1;
  const auto in = kFamilies[index / std::size(kForms)].in;
  switch (index % std::size(kForms)) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

void Declare(Enum<Ease>& e) {
  e.Name("Tween.Ease");
  e.Value("Linear", Ease::kLinear);
  int number = 0;
  for (const Family& family : kFamilies) {
    for (const std::string form : kForms) e.Value(form + family.name, static_cast<Ease>(++number));
  }
}

}  // namespace Engine
