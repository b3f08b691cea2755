/*
 * Collects log lines and draws them with ImGui, either as three counters in a small popup or as a
 * filtered list in the upper half of the screen. Lines enter through ReceivedLog, from the
 * engine's log hook or from another caller, and wait in a bounded queue until OnGui draws them.
 * One flag, is_window_open_, decides which of the two views a GUI pass shows. The filters are
 * applied while drawing, so changing them loses no lines.
 */
#include "platform/gui/debug_console.h"

#include <imgui.h>

#include "platform/gui/gui_context.h"
#include "platform/input/input.h"
#include "platform/system/screen.h"

namespace Engine {
namespace {

constexpr Vector2 kPopupSize{150, 150};
constexpr ImGuiWindowFlags kFixedWindow =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav;

// Indexed by Level, as are the colours below and the counts, so all of them must keep the order of
// that enum.
constexpr std::array kLevelNames{"Info", "Warnings", "Errors"};
const std::array<ImVec4, 3> kLevelColors{{{1, 1, 1, 1}, {1, 0.85f, 0.3f, 1}, {1, 0.4f, 0.4f, 1}}};

DebugConsole::Level LevelOf(LogType type) {
  if (type == LogType::kLog) return DebugConsole::kInfo;
  // Whatever is neither a plain log nor a warning counts as an error.
  return type == LogType::kWarning ? DebugConsole::kWarning : DebugConsole::kError;
}

Vector2 ScreenSize() { return Vector2(Screen::width(), Screen::height()); }

}  // namespace

void DebugConsole::OnEnable() {
  // The hook lives as long as the component is enabled, since OnDisable resets it; it holds a bare
  // pointer to this object. The call goes through the virtual ReceivedLog, so an override receives
  // the lines too.
  if (hears_engine_log) hook_.emplace(std::bind_front(&DebugConsole::ReceivedLog, this));
}

void DebugConsole::OnStart() {
  if (start_hidden) {
    // Passing true leaves popup_position alone, so a place set beforehand survives the start.
    HideLogWindow(true);
  } else {
    ShowLogWindow();
  }
}

void DebugConsole::ReceivedLog(const std::string& text, const std::string& stack_trace,
                               LogType type) {
  // Counts go on after old lines are dropped: after 1500 messages the queue holds 1000 lines while
  // the counts add up to 1500.
  ++counts_[LevelOf(type)];
  if (lines_.size() == kMaxLines) lines_.pop_front();
  lines_.push_back({LevelOf(type), stack_trace.empty() ? text : text + "\n" + stack_trace});
}

void DebugConsole::HideLogWindow(bool is_start) {
  is_window_open_ = false;
  // The middle of the right edge: on a 1920 by 1080 screen this is (1770, 930) * (1, 0.5) = (1770,
  // 465).
  if (!is_start) popup_position = (ScreenSize() - kPopupSize) * Vector2(1, 0.5f);
}

void DebugConsole::Clear() {
  lines_.clear();
  counts_ = {};
}

void DebugConsole::OnGui() {
  // Handled before drawing, so the switch shows in the same pass.
  if (Input::WasKeyPressed(Key::kTab)) is_window_open_ ? HideLogWindow(false) : ShowLogWindow();
  // The popup is drawn only while its centre is on the screen. At the default place the centre is
  // (-925, -925), so nothing appears.
  if (is_window_open_) {
    DrawWindow();
  } else if (Rect{0, 0, ScreenSize().x, ScreenSize().y}.Contains(popup_position +
                                                                 kPopupSize * 0.5f)) {
    DrawPopup();
  }
}

void DebugConsole::DrawPopup() {
  // Must come before any ImGui call, since it starts ImGui's frame if nothing else has done so in
  // this pass.
  GuiContext::Begin();
  ImGui::SetNextWindowPos({popup_position.x, popup_position.y});
  ImGui::SetNextWindowSize({kPopupSize.x, kPopupSize.y});
  ImGui::Begin("popup", nullptr, kFixedWindow);
  for (int level = 0; level < kLevelCount; ++level) {
    ImGui::TextColored(kLevelColors[level], "%d", counts_[level]);
  }
  if (ImGui::IsWindowHovered() && ImGui::IsMouseReleased(ImGuiMouseButton_Left)) ShowLogWindow();
  ImGui::End();
}

void DebugConsole::DrawWindow() {
  GuiContext::Begin();
  ImGui::SetNextWindowPos({0, 0});
  // ImGui takes a size of 0 as a request to fit the contents, hence the minimum of 1.
  ImGui::SetNextWindowSize({ScreenSize().x, std::max(ScreenSize().y / 2, 1.0f)});
  ImGui::Begin("log", nullptr, kFixedWindow);
  DrawToolbar();
  if (ImGui::BeginChild("lines")) DrawLines();
  // ImGui wants EndChild whatever BeginChild returned, unlike most of its Begin and End pairs.
  ImGui::EndChild();
  ImGui::End();
}

void DebugConsole::DrawToolbar() {
  if (ImGui::Button("Hide")) HideLogWindow(false);
  ImGui::SameLine();
  if (ImGui::Button("Clear")) Clear();
  for (int level = 0; level < kLevelCount; ++level) {
    ImGui::SameLine();
    // ImGui derives the identity from the part that starts at ###, so a checkbox stays the same
    // widget while the count in its label changes.
    const std::string label = fmt::format("{} {}###{}", kLevelNames[level], counts_[level], level);
    ImGui::Checkbox(label.c_str(), &shown_levels[level]);
  }

  std::array<char, 256> typed{};
  // At most 255 bytes are copied into the zeroed array, which leaves a terminator for ImGui. The
  // search text itself changes only when the user edits the field.
  Use<GuiContext>().Prepare(search).copy(typed.data(), typed.size() - 1);
  ImGui::SetNextItemWidth(-1);
  if (ImGui::InputTextWithHint("##search", "Search", typed.data(), typed.size()))
    search = typed.data();
}

void DebugConsole::DrawLines() const {
  // Read before the lines are added: only a view that is already at the bottom moves along with
  // new lines, and one scrolled up stays put.
  const bool follows_newest = ImGui::GetScrollY() >= ImGui::GetScrollMaxY();
  ImGui::PushTextWrapPos();
  for (const Line& line : lines_) {
    // The search is case-sensitive and covers the stack trace, which is part of the line's text.
    // An empty search is found at position 0 and so passes every line.
    if (!shown_levels[line.level] || line.text.find(search) == std::string::npos) continue;
    const std::string_view text = Use<GuiContext>().Prepare(line.text);
    ImGui::PushStyleColor(ImGuiCol_Text, kLevelColors[line.level]);
    // Unformatted, so a percent sign in a message is printed as it is.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
  }
  ImGui::PopTextWrapPos();
  if (follows_newest) ImGui::SetScrollHereY(1);
}

void DebugConsole::Declare(Class<DebugConsole>& c) {
  c.Name("Engine.DebugConsole").Base<ScriptComponent>();
  c.Field<&DebugConsole::start_hidden>("start_hidden");
  c.Field<&DebugConsole::hears_engine_log>("hears_engine_log");
  c.Field<&DebugConsole::popup_position>("popup_position");
  c.Field<&DebugConsole::search>("search");
  c.Property<&DebugConsole::is_window_open>("is_window_open");
  c.Method<&DebugConsole::ShowLogWindow>("ShowLogWindow");
  c.Method<&DebugConsole::HideLogWindow>("HideLogWindow");
  c.Method<&DebugConsole::Clear>("Clear");
}

}  // namespace Engine
