// The boot component's screen helpers: the resolution cut and the canvas match.

#include "core/boot/game_mgr.h"
#include "platform/system/screen.h"
#include "platform/ui/canvas_scaler.h"

namespace Tessark {
namespace {

constexpr int kDesignWidth = 1080;
constexpr int kDesignHeight = 1920;

/// A picture less high than this is not cut.
constexpr int kCutFromHeight = 1500;

struct Size {
  int width;
  int height;
};

int Scaled(int side, int to, int from) {
  return ToInt(
      std::floor(static_cast<float>(side) * static_cast<float>(to) / static_cast<float>(from)));
}

Size Cut(Size size, float ratio) {
  return {ToInt(std::floor(ratio * static_cast<float>(size.width))),
          ToInt(std::floor(ratio * static_cast<float>(size.height)))};
}

void CutWithinDesign(Size screen, float ratio) {
  Log::Info("22222 screen_w <= design_w && screen_h <= design_h = ");
  if (screen.height < kCutFromHeight) return;
  Log::Info("44444 screen_w or screen_h over over_w_h SetScreenResolution, over_w_h = {}",
            kCutFromHeight);
  const Size cut = Cut(screen, ratio);
  Log::Info("44444 SetScreenResolution fix fix_w = {}", cut.width);
  Log::Info("44444 SetScreenResolution fix fix_h = {}", cut.height);
  Screen::SetResolution(cut.width, cut.height);
}

Size FitToDesign(Size screen, float ratio) {
  Size fit = screen;
  if (screen.width > kDesignWidth) {
    fit = {kDesignWidth, Scaled(screen.height, kDesignWidth, screen.width)};
  }
  if (fit.height > kDesignHeight) {
    fit = {Scaled(screen.width, kDesignHeight, screen.height), kDesignHeight};
  }
  if (fit.height < kCutFromHeight) return fit;
  Log::Info("66666 before fix over_w_h, calc fix_w = {}", fit.width);
  Log::Info("66666 before fix over_w_h, calc fix_h = {}", fit.height);
  Log::Info("77777 fix_w or fix_h over over_w_h SetScreenResolution, over_w_h = {}",
            kCutFromHeight);
  return Cut(fit, ratio);
}

}  // namespace

void GameMgr::SetScreenResolution() {
  const Size screen{Screen::width(), Screen::height()};
  souce_screen_width = screen.width;
  souce_screen_height = screen.height;
  Log::Info("000000 SetScreenResolution old screen_w = {}", screen.width);
  Log::Info("000000 SetScreenResolution old screen_h = {}", screen.height);
  if (screen.width <= kDesignWidth && screen.height <= kDesignHeight) {
    return CutWithinDesign(screen, cut_screen_ratio);
  }
  const Size fit = FitToDesign(screen, cut_screen_ratio);
  Log::Info("88888 SetScreenResolution fix fix_w = {}", fit.width);
  fix_screen_width = fit.width;
  fix_screen_height = fit.height;
  Log::Info("88888 SetScreenResolution fix fix_h = {}", fit.height);
  Screen::SetResolution(fit.width, fit.height);
}

void GameMgr::ProcessScreenRate() {
  const Ref<SceneObject> canvas = SceneObject::Find("CanvasUI");
  const Ref<UI::CanvasScaler> scaler = canvas ? canvas->GetComponent<UI::CanvasScaler>() : nullptr;
  if (!scaler) throw Error("the scene has no object CanvasUI with a canvas scaler");
  scaler->screen_match_mode = UI::ScreenMatchMode::kMatchWidthOrHeight;
  scaler->match = Screen::width() / Screen::height() >= 1 ? 1 : 0;
}

}  // namespace Tessark
