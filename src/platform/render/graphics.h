#pragma once

#include <optional>

#include "platform/render/materials/material.h"
#include "platform/render/mesh.h"
#include "platform/render/textures/render_texture.h"

namespace Engine {

inline constexpr int kEveryPass = -1;

/// One sub-mesh with one material. Without either, nothing is drawn.
struct DrawCall {
  Shared<Mesh> mesh{};
  Shared<Material> material{};
  Matrix4 transform{};
  int sub_mesh = 0;
  int pass = kEveryPass;
  /// Values that take the place of the material's; they must last until the draw is made.
  const PropertyBlock* block = nullptr;
  /// Takes the place of "_MainTex".
  Shared<Texture> texture{};
  /// Only this part of the sub-mesh.
  std::optional<IndexRange> range{};
  /// Only these pixels of the target.
  std::optional<Rect> scissor{};
};

/// Where draws go, and how they are seen.
struct View {
  /// None means the screen image.
  Shared<RenderTexture> target{};
  Matrix4 world_to_camera{};
  Matrix4 projection{};

  /// The screen image, with one world unit per pixel from its bottom left corner.
  static View OfScreenPixels();
};

/// Immediate drawing into the active view. Outside every `ScopedView` that is the screen image.
class Graphics : public Service {
 public:
  /// While this is set, triangles face the other way, as they do in a mirror.
  bool invert_culling = false;

  Graphics();

  static void Draw(const DrawCall& call);

  /// Covers `destination` (none: the screen image) with `source` as "_MainTex", through the
  /// material. Without a material that works it is a plain copy.
  static void Blit(const Shared<Texture>& source, const Shared<RenderTexture>& destination,
                   const Shared<Material>& material = nullptr, int pass = kEveryPass);

  /// The picture that a window shows; it has the screen's size.
  static const Shared<RenderTexture>& ScreenImage();
  static bool HasScreenImage();

  /// What the active view draws into.
  static Shared<RenderTexture> target();

  static void Declare(Class<Graphics>& c);

 private:
  friend class ScopedView;

  void SetView(View view);
  /// Returns whether every pass could be drawn.
  bool Submit(const DrawCall& call);
  bool SubmitPass(const DrawCall& call, Shader& shader, int pass);

  View view_;
  /// What the engine gives every shader.
  PropertyBlock engine_values_;
  PropertyBlock draw_values_;
  Shared<RenderTexture> screen_image_;
};

/// Makes a view the active one until the end of the scope.
class [[nodiscard]] ScopedView {
 public:
  explicit ScopedView(View view);
  ScopedView(const ScopedView&) = delete;
  ScopedView& operator=(const ScopedView&) = delete;
  ~ScopedView();

 private:
  View before_;
};

}  // namespace Engine
