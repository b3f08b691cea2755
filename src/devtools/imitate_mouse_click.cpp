#include "devtools/imitate_mouse_click.h"

#include <dlfcn.h>

#include "platform/input/input.h"
#include "platform/system/screen.h"

namespace Tessark {
namespace {

ImitateMouseClick::MouseEvent* BindMouseEvent() {
  void* library = dlopen("user32.dll", RTLD_NOW);
  void* function = library ? dlsym(library, "mouse_event") : nullptr;
  if (!function) throw Error("the library user32.dll is missing");
  return reinterpret_cast<ImitateMouseClick::MouseEvent*>(function);
}

}  // namespace

void ImitateMouseClick::OnUpdate() {
  if (Input::WasKeyPressed(Key::kA)) is_open = true;
  if (Input::WasKeyPressed(Key::kB)) is_open = false;
  if (!is_open) return;
  ticker += Time::delta_time();
  if (ticker < click_interval) return;
  ticker = 0;
  const int dx = PickCoordinate(range_x, Screen::width());
  const int dy = PickCoordinate(range_y, Screen::height());
  if (!mouse_event) mouse_event = BindMouseEvent();
  mouse_event(Absolute | Move | LeftDown | LeftUp, dx, dy, 0, 0);
}

int ImitateMouseClick::PickCoordinate(const Vector2& range, int screen_side) {
  const int low = ToInt(range.x);
  const int high = ToInt(range.y);
  if (low > high) throw Error("the click range of {} ends before it begins", name());
  const int pixel = low == high ? low : std::uniform_int_distribution(low, high - 1)(random);
  return ToInt(static_cast<double>(pixel) / screen_side * 65535);
}

void ImitateMouseClick::Declare(Class<ImitateMouseClick>& c) {
  c.Name("ImitateMouseClick").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&ImitateMouseClick::is_open>("is_open");
  c.Field<&ImitateMouseClick::click_interval>("click_interval");
  c.Field<&ImitateMouseClick::range_x>("range_x");
  c.Field<&ImitateMouseClick::range_y>("range_y");
}

}  // namespace Tessark
