/*
 * Draws meshes and full-target copies with OpenGL ES through one `Graphics` service. The active
 * view supplies the target and the camera matrices, and a `ScopedView` swaps it for the length of
 * a scope. `Draw` and `Blit` lead to `Submit`, which runs `SubmitPass` for one pass or all of
 * them. Each pass binds its program, values, target and render state anew, so a change of view
 * takes effect at the next pass that is drawn.
 */
#include "platform/render/graphics.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/base/guard.h"
#include "platform/render/device/shader_program.h"
#include "platform/render/primitives.h"
#include "platform/system/screen.h"
#include "platform/system/time.h"

namespace Engine {
namespace {

const PropertyId kModel = "u_model";
const PropertyId kView = "u_view";
const PropertyId kProjection = "u_projection";
const PropertyId kCameraPosition = "u_camera_position";
const PropertyId kTargetSize = "u_target_size";
const PropertyId kTime = "u_time";

/// What blits are drawn with.
struct BlitKit : Service {
  // These values go in as the call's block and so win over the material's: a blit covers its
  // target whatever depth, culling or main texture transform the material asks for.
  BlitKit() {
    values.SetVector(kMainTextureTransform, {1, 1, 0, 0});
    values.SetInt("_Cull", 0);
    values.SetInt("_DepthWrite", 0);
    values.SetInt("_DepthTest", static_cast<int>(Comparison::kAlways));
  }

  Shared<Mesh> quad = BuildPrimitiveMesh("quad");
  Shared<Material> copy = Material::FromShader("Unlit");
  PropertyBlock values;
};

void Clip(const Rect& area, const Vector2& target_size) {
  const auto pixel = [&](const Vector2& point) {
    return glm::ivec2(ToInt(std::round(Clamp01(point.x / target_size.x) * target_size.x)),
                      ToInt(std::round(Clamp01(point.y / target_size.y) * target_size.y)));
  };
  const glm::ivec2 low = pixel(area.min());
  const glm::ivec2 size = glm::max(pixel(area.max()) - low, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(low.x, low.y, size.x, size.y);
}

}  // namespace

View View::OfScreenPixels() {
  constexpr float kDepthRange = 10000;
  const Vector2 size(Screen::width(), Screen::height());
  return {.projection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -kDepthRange, kDepthRange)};
}

// Fills in the engine's values, so that draws before the first `ScopedView` have them.
Graphics::Graphics() { SetView({}); }

void Graphics::Draw(const DrawCall& call) { Use<Graphics>().Submit(call); }

void Graphics::Blit(const Shared<Texture>& source, const Shared<RenderTexture>& destination,
                    const Shared<Material>& material, int pass) {
  const BlitKit& kit = Use<BlitKit>();
  const ScopedView view({destination});
  DrawCall call{.mesh = kit.quad,
                .material = material,
                .transform = glm::scale(Matrix4(), Vector3(2)),
                .pass = pass,
                .block = &kit.values,
                .texture = source};
  // Fails for a missing material, a dead shader or a pass without a program, among others; the
  // plain copy then takes over with all its own passes.
  if (Use<Graphics>().Submit(call)) return;
  call.material = kit.copy;
  call.pass = kEveryPass;
  Draw(call);
}

const Shared<RenderTexture>& Graphics::ScreenImage() {
  Shared<RenderTexture>& image = Use<Graphics>().screen_image_;
  // Made anew when the screen's size has changed, so don't hold on to the image across frames. The
  // returned reference is to the service's own member and follows such a change.
  if (!image || !image->IsAlive() || image->size() != Vector2(Screen::width(), Screen::height())) {
    image = Make<RenderTexture>(Screen::width(), Screen::height(), 24);
  }
  return image;
}

// Only looks; unlike `ScreenImage` it never makes an image.
bool Graphics::HasScreenImage() {
  const Shared<RenderTexture>& image = Use<Graphics>().screen_image_;
  return image && image->IsCreated();
}

Shared<RenderTexture> Graphics::target() {
  const Shared<RenderTexture>& target = Use<Graphics>().view_.target;
  return target ? target : ScreenImage();
}

void Graphics::SetView(View view) {
  view_ = std::move(view);
  engine_values_.SetMatrix(kView, view_.world_to_camera);
  engine_values_.SetMatrix(kProjection, view_.projection);
  // The last column of the inverted matrix is the camera's place in the world.
  engine_values_.SetVector(kCameraPosition, Inverse(view_.world_to_camera)[3]);
  engine_values_.SetFloat(kTime, Time::time());
}

bool Graphics::Submit(const DrawCall& call) {
  if (!call.mesh || !call.material) return false;
  const Shared<Shader> shader = call.material->shader();
  if (!shader || !shader->IsAlive() || !Device::IsAvailable()) return false;
  const bool every_pass = call.pass == kEveryPass;
  for (int i = 0; i < (every_pass ? shader->pass_count() : 1); ++i) {
    // Stops at the first pass that fails; passes before it have already been drawn.
    if (!SubmitPass(call, *shader, every_pass ? i : call.pass)) return false;
  }
  return true;
}

bool Graphics::SubmitPass(const DrawCall& call, Shader& shader, int pass) {
  ShaderProgram* const program = shader.Program(pass, call.material->keywords());
  if (!program) return false;
  const Shared<RenderTexture> target = Graphics::target();
  // Allocating a texture disturbs the bindings, so it must not happen in between.
  target->Create();

  engine_values_.SetMatrix(kModel, call.transform);
  engine_values_.SetVector(kTargetSize, Vector4(target->size(), 0, 0));
  if (call.texture) draw_values_.SetTexture(kMainTexture, call.texture);
  const PropertyBlock& block = call.block ? *call.block : draw_values_;
  // The layers run from the strongest to the weakest: the call's texture, its block, the material,
  // then the engine's values.
  const PropertyBlock* const layers[] = {&draw_values_, &block, call.material.get(),
                                         &engine_values_};
  const bool bound = Guard([&] { program->Bind(layers, target.get()); });
  // Cleared even when binding failed, or this call's texture would leak into the next draw.
  // Without a block, `block` is this same object and has nothing left to override the state with.
  draw_values_.Clear();
  if (!bound) return false;

  // A copy of the pass's state, since the overrides are for this draw alone. The block comes last
  // and so wins over the material.
  RenderState state = shader.source().passes[pass].state;
  state.Override(*call.material);
  state.Override(block);
  target->BindAsTarget();
  state.Apply();
  if (call.scissor) Clip(*call.scissor, target->size());
  // A negative determinant means that the transform mirrors the mesh, which reverses its winding.
  // Clockwise is the front when neither or both of mirroring and `invert_culling` apply, since two
  // reversals cancel out.
  const bool mirrored = glm::determinant(glm::mat3(call.transform)) < 0;
  glFrontFace(mirrored == invert_culling ? GL_CW : GL_CCW);
  call.mesh->Submit(call.sub_mesh, call.range);
  return true;
}

void Graphics::Declare(Class<Graphics>& c) {
  c.Name("Engine.Graphics");
  c.Static("Blit", [](Texture& source, RenderTexture& destination) {
    Blit(Share(source), Share(destination));
  });
  c.Static("Blit", [](Shared<Texture> source, RenderTexture& destination, Material& material,
                      int pass) { Blit(source, Share(destination), Share(material), pass); });
}

ScopedView::ScopedView(View view) : before_(Use<Graphics>().view_) {
  Use<Graphics>().SetView(std::move(view));
}

// Goes through `SetView` so that the matrices and the time are set again along with the target.
ScopedView::~ScopedView() { Use<Graphics>().SetView(std::move(before_)); }

}  // namespace Engine
