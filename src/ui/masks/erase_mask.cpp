/*
 * Runs a scratch card whose picture is erased under the pointer. `OnCreate` swaps the image's
 * texture for a private copy, and the pointer handlers turn screen positions into round holes in
 * it, joined by curves. `Erase` counts the texels it clears, and that count gives the percentage
 * reported to the script table on drag and release. The handlers do not finish the card:
 * `getTransparentPercent` has to be called for that, and afterwards they ignore input.
 */
#include "ui/masks/erase_mask.h"

namespace Tessark {
namespace {

constexpr float kMostStrokeSegments = 10;
constexpr int kMostCurveSegments = 100000;

// Passes the point through, so that it can be checked in the middle of an expression.
const Vector2& Finite(const Vector2& point) {
  if (!IsFinite(point)) throw Error("a point of a scratch card must be finite");
  return point;
}

}  // namespace

using enum UI::EventKind;

EraseMask::EraseMask() : EventHandler({kPointerDown, kDrag, kPointerUp}) {}

void EraseMask::OnCreate() {
  const Shared<Texture2D> tex = uiTex ? As<Texture2D>(uiTex->texture) : nullptr;
  if (!tex) throw Error("the scratch card {} needs a raw image with a 2D texture", name());
  const std::span<const Pixel> source = tex->pixels();
  // Erasing works on a copy, which leaves the source texture intact.
  MyTex = Make<Texture2D>(tex->width(), tex->height(), TextureFormat::kArgb32);
  std::ranges::copy(source, MyTex->pixels().begin());
  MyTex->Apply();
  uiTex->texture = MyTex;

  // Units of the rectangle per texel. A rectangle 400 wide over a texture 200 wide gives 2, so a
  // local x of 100 is 50 texels from the centre.
  const Vector2 scale = glm::trunc(uiTex->rect_transform().rect().size()) / MyTex->size();
  w_scale = scale.x;
  h_scale = scale.y;
  // Counts all texels, including those that are transparent from the start.
  maxColorA = MyTex->width() * MyTex->height();
  isStartEraser = isEndEraser = false;
}

void EraseMask::RegisterLuaObj(Shared<LuaTable> obj, Ref<Camera> ui_cam) {
  lua_obj = std::move(obj);
  ui_camera = ui_cam;
}

void EraseMask::OnPointerDown(UI::PointerEventData& data) {
  if (isEndEraser) return;
  // Gives the first curve of this press its control point, in place of one left by an earlier
  // press.
  penultPos = Finite(data.position);
  if (const auto function = ScriptFunction("OnGuaGuaLePointerDown")) function->CallWith(lua_obj);
  CheckPoint(penultPos);
}

void EraseMask::OnDrag(UI::PointerEventData& data) {
  if (isEndEraser) return;
  const Vector2 position = Finite(data.position);
  // The first drag event after a press only records its position, since there is no earlier one to
  // join it to.
  if (twoPoints && Distance(lastPos, position) > distance) Stroke(position);
  twoPoints = true;
  // Must follow `Stroke`, which still needs the previous position.
  lastPos = position;
  ReportPercentage("OnGuaGuaLePointerDrag");
}

void EraseMask::OnPointerUp(UI::PointerEventData&) {
  if (isEndEraser) return;
  twoPoints = false;
  ReportPercentage("OnGuaGuaLePointerUp");
}

void EraseMask::Stroke(const Vector2& position) {
  // One segment per `radius` of travel, from 1 to 10: 40 units at a radius of 10 make 4 segments,
  // and 300 units make 10.
  const int segments =
      ToInt(std::clamp(Distance(lastPos, position) / radius, 1.0f, kMostStrokeSegments));
  CheckPoint(position);
  const std::vector<Vector2> points = Beizier(penultPos, lastPos, position, segments);
  for (const Vector2& point : points) CheckPoint(point);
  // The last point but one bends the next curve. A single segment has no inner point, so the old
  // control point stays.
  if (points.size() >= 3) penultPos = points[points.size() - 2];
}

// Erases at a screen position if it falls on the card. Does nothing until a camera is set.
void EraseMask::CheckPoint(const Vector2& pScreenPos) {
  if (!ui_camera || !uiTex) return;
  const std::optional<Vector2> local =
      uiTex->rect_transform().ScreenToLocal(Finite(pScreenPos), ui_camera);
  if (!local) return;
  const Vector2 centre = *local / Vector2(w_scale, h_scale);
  const Vector2 half = glm::trunc(MyTex->size() / 2.0f);
  // Written as a negation so that a NaN, as from a zero scale, is turned away too.
  if (!(std::abs(centre.x) < half.x && std::abs(centre.y) < half.y)) return;
  Erase(centre);
  // The start event fires once, at the first hole that lands on the card rather than at the first
  // press.
  if (!std::exchange(isStartEraser, true) && eraserStartEvent) eraserStartEvent->Invoke();
}

void EraseMask::Erase(const Vector2& centre) {
  const std::span<Pixel> pixels = MyTex->pixels();
  const glm::ivec2 size(MyTex->width(), MyTex->height());
  const glm::ivec2 middle(ToInt(centre.x), ToInt(centre.y));
  // A brush of zero or less leaves the loops below empty.
  const int brush = std::clamp(brushSize, 0, 2 * Texture::kMaxSide);
  // Texels are counted from the middle of the texture. A width of 5 runs from -2 to 2, and adding
  // 5 / 2 = 2 gives columns 0 to 4.
  const glm::ivec2 low = glm::max(middle - brush, -size / 2);
  const glm::ivec2 high = glm::min(middle + brush, size - size / 2);
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) {
      const Vector2 offset = Vector2(x, y) - centre;
      if (Dot(offset, offset) > static_cast<float>(brush * brush)) continue;
      Pixel& pixel = pixels[(y + size.y / 2) * size.x + x + size.x / 2];
      // Only texels that were not yet clear are counted, so crossing strokes do not raise the
      // percentage twice.
      colorA += std::exchange(pixel.a, 0) != 0;
    }
  }
  MyTex->Apply();
}

// The curve runs from `mid` to `end`, and `start` is only the control point that bends it. It
// returns one point more than there are segments: (0, 0), (10, 0) and (10, 10) with 2 segments
// give (10, 0), (5, 2.5) and (10, 10).
std::vector<Vector2> EraseMask::Beizier(const Vector2& start, const Vector2& mid,
                                        const Vector2& end, int segments) {
  if (segments < 1 || segments > kMostCurveSegments) {
    throw Error("a curve has from 1 to {} segments, not {}", kMostCurveSegments, segments);
  }
  const Vector2 pull = Finite(start);
  std::vector<Vector2> points{Finite(mid)};
  for (int k = 1; k < segments; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(segments);
    const float u = 1 - t;
    points.push_back(u * u * mid + 2 * t * u * pull + t * t * end);
  }
  points.push_back(Finite(end));
  return points;
}

void EraseMask::getTransparentPercent() {
  if (isEndEraser) return;
  const double fate = ErasedPercentage();
  Log::Info("当前百分比: {}", fate);
  // Reaching `rate` exactly is enough to finish.
  if (fate < rate) return;
  // Set before the event, so that a handler calling back in here returns at once.
  isEndEraser = true;
  uiTex->object().SetActive(false);
  if (eraserEndEvent) eraserEndEvent->Invoke();
}

double EraseMask::ErasedPercentage() const {
  if (maxColorA == 0) return 0;
  const float percentage = static_cast<float>(colorA) / static_cast<float>(maxColorA) * 100;
  // Rounds to two decimals: 1 texel of 3 gives 33.33.
  return std::nearbyint(double{percentage} * 100) / 100;
}

// Updates `cur_fate_pct` even when the table has no such function.
void EraseMask::ReportPercentage(const char* function) {
  cur_fate_pct = static_cast<float>(ErasedPercentage());
  if (const auto found = ScriptFunction(function)) found->CallWith(lua_obj, cur_fate_pct);
}

Shared<LuaFunction> EraseMask::ScriptFunction(const char* name) const {
  return IsUsable(lua_obj) ? lua_obj->RawGetFunc(name) : nullptr;
}

void EraseMask::Declare(Class<EraseMask>& c) {
  using T = EraseMask;
  c.Name("Tessark.EraseMask").Base<ScriptComponent>();
  c.Field<&T::isStartEraser>("isStartEraser", kScripted);
  c.Field<&T::isEndEraser>("isEndEraser", kScripted);
  c.Field<&T::eraserStartEvent>("eraserStartEvent", kScripted);
  c.Field<&T::eraserEndEvent>("eraserEndEvent", kScripted);
  c.Field<&T::uiTex>("uiTex");
  c.Field<&T::ui_camera>("ui_camera");
  c.Field<&T::brushSize>("brushSize");
  c.Field<&T::rate>("rate");
  c.Field<&T::cur_fate_pct>("cur_fate_pct", kScripted);
  c.Method<&T::RegisterLuaObj>("RegisterLuaObj");
  // `Beizier` is static, so a wrapper lets scripts call it on an instance.
  c.Method("Beizier", [](T&, const Vector2& start, const Vector2& mid, const Vector2& end,
                         int segments) { return Beizier(start, mid, end, segments); });
  c.Method<&T::OnPointerDown>("OnPointerDown");
  c.Method<&T::OnDrag>("OnDrag");
  c.Method<&T::OnPointerUp>("OnPointerUp");
  c.Method<&T::getTransparentPercent>("getTransparentPercent");
}

}  // namespace Tessark
