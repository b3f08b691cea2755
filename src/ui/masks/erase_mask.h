#pragma once

#include <vector>

#include "core/lua/lua_table.h"
#include "platform/reflect/delegate.h"
#include "platform/render/camera.h"
#include "platform/render/textures/texture_2d.h"
#include "platform/ui/events/event_handler.h"
#include "platform/ui/graphics/raw_image.h"

namespace Tessark {

/// Makes a raw image, whose pivot is in its middle, a scratch card: presses and drags erase a copy
/// of its texture. The scripts hear the erased percentage, and decide when to check for the finish.
class EraseMask : public ScriptComponent, public UI::EventHandler {
 public:
  /// Whether anything has been erased since the last reset.
  bool isStartEraser = false;
  /// The card is finished, and ignores all input.
  bool isEndEraser = false;
  /// Called at the first erasing; none calls nothing.
  Shared<EventAction> eraserStartEvent;
  /// Called when the card finishes; none calls nothing.
  Shared<EventAction> eraserEndEvent;
  /// The raw image beside it, whose texture is the card.
  Ref<UI::RawImage> uiTex;
  /// Nothing is erased without it.
  Ref<Camera> ui_camera;
  /// The brush's radius in pixels of the texture.
  int brushSize = 50;
  /// The percentage at which the card finishes.
  int rate = 30;
  /// The erased percentage, as last reported to the scripts.
  float cur_fate_pct = 0;

  EraseMask();

  /// `obj` may have the methods `OnGuaGuaLePointerDown()`, `OnGuaGuaLePointerDrag(percentage)` and
  /// `OnGuaGuaLePointerUp(percentage)`.
  void RegisterLuaObj(Shared<LuaTable> obj, Ref<Camera> ui_cam);

  /// Erases under the pointer and tells `OnGuaGuaLePointerDown`.
  void OnPointerDown(UI::PointerEventData& data) override;
  /// Erases along the pointer's way and tells `OnGuaGuaLePointerDrag` the percentage.
  void OnDrag(UI::PointerEventData& data) override;
  /// Tells `OnGuaGuaLePointerUp` the percentage.
  void OnPointerUp(UI::PointerEventData& data) override;

  /// Erases under the brush.
  void CheckPoint(const Vector2& pScreenPos);

  /// `segments` + 1 points from `mid` to `end`, on a curve that `start` pulls.
  static std::vector<Vector2> Beizier(const Vector2& start, const Vector2& mid, const Vector2& end,
                                      int segments);

  /// Finishes the card if enough of it is erased.
  void getTransparentPercent();

  static void Declare(Class<EraseMask>& c);

 private:
  /// In screen pixels: a curve's step, and the least movement that erases.
  static constexpr float radius = 12;
  static constexpr float distance = 1;

  void OnCreate() override;
  void OnDestroy() override { RegisterLuaObj(nullptr, nullptr); }

  void Stroke(const Vector2& position);
  /// `centre` is in pixels from the middle of the texture.
  void Erase(const Vector2& centre);
  double ErasedPercentage() const;
  void ReportPercentage(const char* function);
  Shared<LuaFunction> ScriptFunction(const char* name) const;

  Shared<Texture2D> MyTex;
  /// UI units per pixel of the texture.
  float w_scale = 1;
  float h_scale = 1;
  Shared<LuaTable> lua_obj;
  /// How many pixels there are, and how many have been erased.
  int maxColorA = 0;
  int colorA = 0;
  /// A drag position has been recorded since the press.
  bool twoPoints = false;
  Vector2 lastPos;
  Vector2 penultPos;
};

}  // namespace Tessark
