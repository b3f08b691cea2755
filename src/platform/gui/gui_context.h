#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/graphics.h"
#include "platform/render/textures/texture_2d.h"
#include "platform/system/world.h"

struct ImDrawList;
struct ImFontGlyphRangesBuilder;
struct ImGuiContext;

namespace Engine {

/// Runs Dear ImGui for the frames in which something uses it, and draws it over the screen image.
class GuiContext : public Service {
 public:
  /// The size at which glyphs are rendered; other sizes are scaled from it.
  static constexpr float kFontSize = 32;

  GuiContext();
  ~GuiContext() override;

  /// Makes ImGui's calls usable until the GUI pass ends. Throws outside that pass.
  static GuiContext& Begin();

  /// The start of `text` that is short enough to draw. Glyphs that are new show from the next
  /// frame.
  std::string_view Prepare(std::string_view text);

  /// Tells widgets apart by their order in the pass.
  int NextId() { return ++last_id_; }

 private:
  void BeginFrame();
  void FeedInput();
  void BuildFont();
  void EndFrame();
  void Draw(const ImDrawList& list, const Shared<Mesh>& mesh);

  std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context_;
  std::unique_ptr<ImFontGlyphRangesBuilder> glyphs_;
  bool has_new_glyphs_ = true;
  bool in_frame_ = false;
  int last_id_ = 0;
  Shared<Texture2D> font_texture_ = Make<Texture2D>();
  Shared<Material> material_ = Material::FromShader("UI");
  std::vector<Shared<Mesh>> meshes_;
};

}  // namespace Engine
