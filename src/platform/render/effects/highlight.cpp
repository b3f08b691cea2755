/*
 * Draws an outline by way of one stencil bit, after the chosen camera has rendered. OnCreate
 * prepares the two materials, and OnAfterCamera gathers the object's renderers into a queue and
 * draws that queue repeatedly with them.
 */
#include "platform/render/effects/highlight.h"

#include <map>

#include "platform/base/guard.h"
#include "platform/reflect/list.h"
#include "platform/render/renderers/renderer.h"
#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

/// The UI's masks count up from the lowest bit.
constexpr int kStencilBit = 128;
constexpr int kDirections = 8;

}  // namespace

void Highlight::set_highlighted(bool highlighted) {
  if (std::exchange(highlighted_, highlighted) == highlighted) return;
  // The new state is already stored, so a receiver of the message that reads `highlighted` sees
  // it.
  const ScopedValue announcing(announcing_, true);
  object().SendMessage(highlighted ? "HighlightStart" : "HighlightEnd");
}

void Highlight::OnCreate() {
  std::map<std::string, Shared<Shader>> by_name;
  for (const Shared<Shader>& shader : shaders) {
    if (shader) by_name[shader->name()] = shader;
  }
  // A shader that is not listed comes out of the map as null. OnAfterCamera checks for that before
  // it draws.
  mask_ = Make<Material>(by_name["Highlight/Mask"]);
  outline_ = Make<Material>(by_name["Highlight/Outline"]);
  mask_->SetInt("_StencilWriteMask", kStencilBit);
  outline_->SetInt("_StencilReadMask", kStencilBit);
  Use<RenderLoop>().Listen(*this);
}

void Highlight::OnAfterCamera(Camera& rendering) {
  if (!highlighted_ || (camera ? camera : Camera::main()).get() != &rendering) return;
  if (!mask_->shader() || !outline_->shader()) {
    // Disabled before the throw, so that the error does not return with each frame.
    set_enabled(false);
    throw Error("the highlight of {} lacks its shaders", name());
  }
  const Frustum frustum = rendering.frustum();
  DrawQueue shape;
  for (const Ref<Renderer>& renderer : object().GetComponentsInChildren<Renderer>()) {
    if (renderer->IsRunning() && rendering.SeesLayer(renderer->object().layer())) {
      renderer->Collect(rendering, frustum, shape);
    }
  }

  // Marks the shape's pixels with the bit, which the shifted copies then test.
  mask_->SetInt("_StencilRef", kStencilBit);
  shape.DrawWith(mask_);
  outline_->set_color(color);
  for (int i = 0; i < kDirections; ++i) {
    const float angle = 2 * kPi * i / kDirections;
    // The copies lie 45 degrees apart. With a width of 4, the third is moved by about (0, 4)
    // pixels.
    outline_->SetVector("_Offset", Vector4(std::cos(angle), std::sin(angle), 0, 0) * width);
    shape.DrawWith(outline_);
  }
  // Writing 0 through the same mask clears the bit, so the next highlight starts without this
  // shape.
  mask_->SetInt("_StencilRef", 0);
  shape.DrawWith(mask_);
}

void Highlight::Declare(Class<Highlight>& c) {
  c.Name("Engine.Highlight").Base<ScriptComponent>();
  c.Field<&Highlight::camera>("camera");
  c.Field<&Highlight::shaders>("shaders", kAuthored);
  c.Field<&Highlight::color>("color");
  c.Field<&Highlight::width>("width");
  c.Property<&Highlight::highlighted, &Highlight::set_highlighted>("highlighted");
}

}  // namespace Engine
