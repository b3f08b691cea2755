/*
 * Connects ImGui to the engine: input goes in, and triangle lists come out as meshes drawn over
 * the screen. The first Begin of a GUI pass rebuilds the font if needed, feeds input and opens
 * ImGui's frame; the end of the pass closes and draws it. A pass in which nothing calls Begin
 * costs no ImGui frame. Prepare collects the characters in use, so the font texture holds only
 * glyphs that were asked for, beside a default set.
 */
#include "platform/gui/gui_context.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cstring>

#include "platform/base/files.h"
#include "platform/input/input.h"
#include "platform/render/render_loop.h"
#include "platform/system/screen.h"
#include "platform/system/system_font.h"
#include "platform/system/time.h"

namespace Engine {
namespace {

constexpr size_t kLongestText = 4096;

constexpr std::pair<ImGuiKey, Key> kEditingKeys[] = {
    {ImGuiKey_Backspace, Key::kBackspace}, {ImGuiKey_Delete, Key::kDelete},
    {ImGuiKey_Enter, Key::kReturn},        {ImGuiKey_Escape, Key::kEscape},
    {ImGuiKey_LeftArrow, Key::kLeft},      {ImGuiKey_RightArrow, Key::kRight},
    {ImGuiKey_Home, Key::kHome},           {ImGuiKey_End, Key::kEnd},
    {ImGuiKey_Space, Key::kSpace}};

Color ColorOf(ImU32 packed) {
  const ImVec4 color = ImGui::ColorConvertU32ToFloat4(packed);
  return {color.x, color.y, color.z, color.w};
}

}  // namespace

// context_ is declared first, so ImGui's context exists before anything here calls GetIO.
GuiContext::GuiContext()
    : context_(ImGui::CreateContext(), ImGui::DestroyContext),
      glyphs_(std::make_unique<ImFontGlyphRangesBuilder>()) {
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  // Tells ImGui that a draw command may carry a vertex offset, which lets one list outgrow 16-bit
  // indexes. Draw keeps that promise by adding the offset.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  // ImGui's key state is thus indexed by the engine's key numbers, and FeedInput writes it through
  // the same map.
  for (const auto& [theirs, ours] : kEditingKeys) io.KeyMap[theirs] = static_cast<int>(ours);
  glyphs_->AddRanges(io.Fonts->GetGlyphRangesDefault());
  ImGui::GetStyle().ScaleAllSizes(2.5f);
  // It clears the screen image in every frame, also where there is no camera.
  Use<RenderLoop>();
  World::Current().Schedule(Phase::kGuiEnd, [this] { EndFrame(); });
}

// Defined here because the header only forward-declares the glyph builder, and unique_ptr needs
// the whole type to delete it.
GuiContext::~GuiContext() = default;

GuiContext& GuiContext::Begin() {
  if (World::Current().phase() != Phase::kGui)
    throw Error("the GUI can only be used in the GUI pass");
  GuiContext& context = Use<GuiContext>();
  if (!context.in_frame_) context.BeginFrame();
  return context;
}

std::string_view GuiContext::Prepare(std::string_view text) {
  // Cuts at the first zero byte or after 4096 bytes, whichever comes first. The result still
  // points into the caller's text.
  text = text.substr(0, std::min(kLongestText, text.find('\0')));
  for (const char *at = text.data(), *end = at + text.size(); at < end;) {
    unsigned character = 0;
    // Always moves by at least one byte, so that a decoder that reports no length cannot stall the
    // loop.
    at += std::max(1, ImTextCharFromUtf8(&character, at, end));
    // Control characters such as a line break need no glyph, and a code above ImGui's limit would
    // fall outside the builder's bits.
    if (character < ' ' || character > IM_UNICODE_CODEPOINT_MAX || glyphs_->GetBit(character))
      continue;
    glyphs_->SetBit(character);
    // Only noted here: the current frame may already hold texture coordinates of the present
    // atlas, so the rebuild waits for the next BeginFrame.
    has_new_glyphs_ = true;
  }
  // Never null, which ImGui would take for the end of a C string.
  return text.empty() ? "" : text;
}

// NewFrame needs a built font and reads the input, so both come before it. Counting identities
// from 0 again gives a widget the same number in each frame, as long as the order of calls is the
// same.
void GuiContext::BeginFrame() {
  if (std::exchange(has_new_glyphs_, false)) BuildFont();
  FeedInput();
  ImGui::NewFrame();
  in_frame_ = true;
  last_id_ = 0;
}

void GuiContext::FeedInput() {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // ImGui requires a time step above zero, which a first or paused frame might not have.
  io.DeltaTime = std::max(Time::unscaled_delta_time(), 0.001f);
  const Vector2 mouse = glm::clamp(Input::mouse_position(), -1e5f, 1e5f);
  // The engine measures from the bottom and ImGui from the top: at a height of 1080, a mouse y of
  // 100 becomes 980.
  io.MousePos = {mouse.x, io.DisplaySize.y - mouse.y};
  io.MouseWheel = Input::wheel().y;
  // A press that has already ended still counts for one frame.
  io.MouseDown[0] = Input::IsButtonHeld(kLeftButton) || Input::WasButtonPressed(kLeftButton);
  for (const auto& [theirs, ours] : kEditingKeys) {
    io.KeysDown[io.KeyMap[theirs]] = Input::IsKeyHeld(ours) || Input::WasKeyPressed(ours);
  }
  io.AddInputCharactersUTF8(Input::typed_text().c_str());
}

void GuiContext::BuildFont() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  // The atlas keeps a pointer to these ranges and reads them when it is built, so they must live
  // until GetTexDataAsRGBA32 below.
  ImVector<ImWchar> ranges;
  glyphs_->BuildRanges(&ranges);
  ImFontConfig settings;
  settings.OversampleH = 1;
  settings.SizePixels = kFontSize;
  // Drops the previous font, so no ImFont pointer may be kept from one frame to the next.
  atlas.Clear();
  if (Files::IsFile(kSystemFontFile)) {
    atlas.AddFontFromFileTTF(kSystemFontFile, kFontSize, &settings, ranges.Data);
  } else {
    // ImGui's built-in font takes its size from the settings, and does not use the collected
    // ranges.
    atlas.AddFontDefault(&settings);
  }

  unsigned char* bytes = nullptr;
  int width = 0;
  int height = 0;
  // This call builds the atlas and so settles its size; the texture can only be resized
  // afterwards.
  atlas.GetTexDataAsRGBA32(&bytes, &width, &height);
  font_texture_->Resize(width, height);
  // ImGui's rows run from the top and so do its texture coordinates, so neither is flipped.
  const std::span<Pixel> pixels = font_texture_->pixels();
  // The length comes from the texture, so the copy relies on Pixel being four bytes, in ImGui's
  // order of red, green, blue and alpha.
  std::memcpy(static_cast<void*>(pixels.data()), bytes, pixels.size_bytes());
  font_texture_->Apply();
}

void GuiContext::EndFrame() {
  // Without a frame there is nothing to render, and ImGui's Render expects a NewFrame before it.
  if (!std::exchange(in_frame_, false)) return;
  ImGui::Render();
  const ImDrawData& data = *ImGui::GetDrawData();
  const ScopedView view(View::OfScreenPixels());
  while (std::ssize(meshes_) < data.CmdListsCount) meshes_.push_back(Make<Mesh>());
  // Each draw list has a mesh of its own, refilled in every frame; the pool grows to the largest
  // number of lists seen.
  for (int i = 0; i < data.CmdListsCount; ++i) Draw(*data.CmdLists[i], meshes_[i]);
}

void GuiContext::Draw(const ImDrawList& list, const Shared<Mesh>& mesh) {
  const float top = ImGui::GetIO().DisplaySize.y;
  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  for (const ImDrawVert& vertex : list.VtxBuffer) {
    positions.emplace_back(vertex.pos.x, top - vertex.pos.y, 0);
    uvs.emplace_back(vertex.uv.x, vertex.uv.y);
    colors.push_back(ColorOf(vertex.col));
  }
  std::vector<int> indexes(list.IdxBuffer.begin(), list.IdxBuffer.end());
  for (const ImDrawCmd& command : list.CmdBuffer) {
    for (int& index : std::span(indexes).subspan(command.IdxOffset, command.ElemCount)) {
      // Indexes count from the command's own first vertex, while the mesh holds the whole list:
      // with an offset of 60000, index 5 becomes 60005. They were widened to int to make room for
      // this.
      index += static_cast<int>(command.VtxOffset);
    }
  }
  mesh->Clear();
  mesh->SetVertices(positions);
  mesh->SetUvs(uvs);
  mesh->SetColors(colors);
  mesh->SetTriangles(indexes);

  for (const ImDrawCmd& command : list.CmdBuffer) {
    const ImVec4& clip = command.ClipRect;
    // The commands share one mesh and differ in index range and clip. ImGui gives the clip as
    // left, top, right and bottom; at a height of 1080, (0, 0, 1920, 540) becomes a rectangle at
    // (0, 540), 1920 wide and 540 high.
    Graphics::Draw({.mesh = mesh,
                    .material = material_,
                    .texture = font_texture_,
                    .range = IndexRange{command.IdxOffset, command.ElemCount},
                    .scissor = Rect{clip.x, top - clip.w, clip.z - clip.x, clip.w - clip.y}});
  }
}

}  // namespace Engine
