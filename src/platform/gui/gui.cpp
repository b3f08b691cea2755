/*
 * Draws immediate-mode buttons and labels at given screen rectangles, on top of ImGui. Each call
 * starts ImGui's frame if needed, prepares its text, and opens the same transparent full-screen
 * window for as long as it draws. Text goes straight to that window's draw list, in the colour and
 * size kept by the Gui service. That state, with the height reached by Line, is reset at the start
 * of every GUI pass.
 */
#include "platform/gui/gui.h"

#include <imgui.h>

#include "platform/gui/gui_context.h"

namespace Engine {
namespace {

/// The see-through window that holds every widget, open for the length of a scope.
class Sheet {
 public:
  Sheet() {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    // Begin reads the padding, so it is pushed before and popped right after, and widgets inside
    // keep the normal style.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::Begin("sheet", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImGui::PopStyleVar();
  }
  // A copy would call End a second time for one Begin.
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;
  ~Sheet() { ImGui::End(); }
};

void CheckPlace(const Rect& place) {
  // Written as a negated comparison so that NaN, for which every comparison is false, is refused
  // as well.
  if (!(Magnitude(place.min()) + Magnitude(place.size()) < 1e6f)) {
    throw Error("a GUI rectangle lies far outside any screen");
  }
}

// A wrap width of 0 means that lines are not wrapped.
ImVec2 Measure(std::string_view text, float wrap_width) {
  return ImGui::GetFont()->CalcTextSizeA(Gui::font_size(), FLT_MAX, wrap_width, text.data(),
                                         text.data() + text.size());
}

void DrawText(const Vector2& corner, std::string_view text, float wrap_width) {
  const Color c = Gui::color();
  const ImColor color(Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a));
  ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), Gui::font_size(), {corner.x, corner.y},
                                      color, text.data(), text.data() + text.size(), wrap_width);
}

}  // namespace

Gui::Gui() {
  World::Current().Schedule(Phase::kGuiBegin, [this] {
    color_ = kWhite;
    font_size_ = kDefaultFontSize;
    next_line_y_ = 0;
  });
}

void Gui::set_font_size(float size) {
  // The negation also turns away NaN.
  if (!(size >= 1 && size <= 1000)) throw Error("a font size is from 1 to 1000, not {}", size);
  Use<Gui>().font_size_ = size;
}

bool Gui::Button(const Rect& place, std::string_view label) {
  CheckPlace(place);
  GuiContext& context = GuiContext::Begin();
  label = context.Prepare(label);
  const Sheet sheet;
  // The buttons share an empty ImGui label, so the number tells them apart. It follows the order
  // of calls: a button added before others shifts their identities, which matters while one is
  // being pressed.
  ImGui::PushID(context.NextId());
  ImGui::SetCursorScreenPos({place.x, place.y});
  const bool clicked =
      ImGui::Button("", {std::max(place.width, 1.0f), std::max(place.height, 1.0f)});
  ImGui::PopID();
  const ImVec2 size = Measure(label, 0);
  // ImGui drew only the frame; the label is drawn over it in the GUI's own size. For a centre of
  // (200, 125) and a text of 60 by 24, it starts at (170, 113).
  DrawText(place.center() - Vector2(size.x, size.y) * 0.5f, label, 0);
  return clicked;
}

void Gui::Label(const Rect& place, std::string_view text) {
  CheckPlace(place);
  text = GuiContext::Begin().Prepare(text);
  const Sheet sheet;
  // The text wraps at the width but may run below the rectangle. The minimum of 1 keeps a zero
  // width from turning wrapping off.
  DrawText(place.min(), text, std::max(place.width, 1.0f));
}

void Gui::Line(std::string_view text) {
  // Prepared here as well as in Label, so that the measured text is the one drawn.
  text = GuiContext::Begin().Prepare(text);
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  float& y = Use<Gui>().next_line_y_;
  if (y > screen.y) return;
  Label({0, y, screen.x, 0}, text);
  // Wrapped rows count, so the next line starts below all of them.
  y += Measure(text, screen.x).y;
}

void Gui::Declare(Class<Gui>& c) {
  c.Name("Engine.Gui");
  c.Property<&Gui::color, &Gui::set_color>("color");
  c.Property<&Gui::font_size, &Gui::set_font_size>("font_size");
  c.Method<&Gui::Button>("Button");
  c.Method<&Gui::Label>("Label");
  c.Method<&Gui::Line>("Line");
}

}  // namespace Engine
