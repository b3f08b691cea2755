/*
 * Runs the cameras once a frame and draws the overlay over their picture. For each camera,
 * `Render` tells the listeners beside visible renderers, gathers the image effects, and draws the
 * scene either straight to the target or to a temporary image that the effects pass along.
 * Callbacks may enable or stop components midway, so the lists are walked by index or copied, and
 * stopped renderers leave gaps that only the start of a frame closes.
 */
#include "platform/render/render_loop.h"

#include "platform/base/guard.h"
#include "platform/render/effects/dynamic_resolution.h"
#include "platform/render/renderers/renderer.h"
#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

/// An empty `T` with the memory that an earlier one has grown. Renders nest, so there are several.
template <class T>
class Scratch : public T {
 public:
  Scratch() {
    std::vector<T>& spares = Use<Spares>().items;
    if (spares.empty()) return;
    T::operator=(std::move(spares.back()));
    spares.pop_back();
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  // Clearing first drops what the items hold; the emptied container then goes back to the spares
  // for the next user of the same `T`.
  ~Scratch() {
    this->clear();
    Use<Spares>().items.push_back(std::move(*this));
  }

 private:
  struct Spares : Service {
    std::vector<T> items;
  };
};

/// The object's running components that are a `Listener`.
template <class Listener>
std::vector<Ref<Component>> ListenersOn(const SceneObject& object) {
  std::vector<Ref<Component>> found;
  for (Component* component : object.components()) {
    if (component->IsRunning() && As<ScriptComponent>(component) && As<Listener>(component)) {
      found.push_back(component);
    }
  }
  return found;
}

/// Returns whether the component still runs and its call came to its end.
template <class Listener, class... Parameters, class... Args>
bool Tell(Ref<Component> component, void (Listener::*callback)(Parameters...), Args&... args) {
  if (!component || !component->IsRunning()) return false;
  return Guard([&] { (As<Listener>(component.get())->*callback)(args...); });
}

// Passes the image from effect to effect. With three, the first two write to temporary images and
// the last to `target`; with none, the image is just copied there.
void RunEffects(const std::vector<Ref<Component>>& effects, TemporaryTexture image,
                const Shared<RenderTexture>& target) {
  if (effects.empty()) Graphics::Blit(image.get(), target);
  for (const Ref<Component>& effect : effects) {
    TemporaryTexture next;
    if (effect != effects.back()) next = {image.get()->width(), image.get()->height()};
    const Shared<RenderTexture>& destination = next.get() ? next.get() : target;
    // An effect that stopped or failed is replaced by a plain copy, so the next one still gets a
    // picture.
    if (!Tell(effect, &ImageEffect::OnImage, image.get(), destination)) {
      Graphics::Blit(image.get(), destination);
    }
    image = std::move(next);
  }
}

}  // namespace

RenderLoop::RenderLoop() {
  World::Current().Schedule(Phase::kCameras, [this] { RenderFrame(); });
}

void RenderLoop::Listen(Component& listener) {
  if (!As<AfterCameraListener>(&listener)) throw Error("{} cannot listen", listener.name());
  const Ref<Component> ref = &listener;
  if (std::ranges::count(listeners_, ref) == 0) listeners_.push_back(ref);
}

// `place_` must stay the renderer's index in the list, since `Remove` finds it by that alone.
void RenderLoop::Add(Renderer& renderer) {
  renderer.place_ = renderers_.size();
  renderers_.push_back(&renderer);
}

void RenderLoop::Remove(Renderer& renderer) {
  // Erasing here would shift the later renderers, making their places wrong and a loop in progress
  // skip one.
  renderers_[renderer.place_] = nullptr;
  has_gaps_ = true;
}

// Closing the gaps moves renderers, so their places are numbered again: of A, gap, C, the last
// goes from place 2 to 1.
void RenderLoop::DropStopped() {
  std::erase_if(listeners_, [](const Ref<Component>& listener) { return !listener; });
  if (!std::exchange(has_gaps_, false)) return;
  std::erase(renderers_, nullptr);
  for (size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->place_ = i;
}

void RenderLoop::RenderFrame() {
  DropStopped();
  if (Graphics::HasScreenImage()) Graphics::ScreenImage()->Clear(kBlack, true);

  // Sorts by depth and, at equal depth, puts cameras with a target texture first, as false sorts
  // before true; a screen camera can then show their result. NaN counts as 0, because it would
  // break the ordering.
  const auto turn = [](const Ref<Camera>& camera) {
    return std::pair(std::isnan(camera->depth) ? 0 : camera->depth, !camera->target_texture);
  };
  Scratch<std::vector<Ref<Camera>>> cameras;
  for (const Ref<Camera>& camera : cameras_) {
    // `upper_bound` inserts behind equals, which keeps the order of enabling among them.
    cameras.insert(std::ranges::upper_bound(cameras, turn(camera), {}, turn), camera);
  }
  for (const Ref<Camera>& camera : cameras) {
    // An earlier camera's callbacks may have destroyed or stopped this one since the list was
    // copied.
    if (camera && camera->IsRunning()) Guard([&] { camera->Render(); });
  }

  Scratch<DrawQueue> overlay;
  collecting_overlay.Raise(overlay);
  if (overlay.IsEmpty() || !Device::IsAvailable()) return;
  const ScopedView view(View::OfScreenPixels());
  // No colour is given, so the cameras' picture stays beneath the overlay.
  Graphics::ScreenImage()->Clear(std::nullopt, true);
  overlay.Draw();
}

void RenderLoop::Render(Camera& camera) {
  if (camera.target_texture && !camera.target_texture->IsAlive()) camera.target_texture = nullptr;
  const Shared<RenderTexture> target =
      camera.target_texture ? camera.target_texture : Graphics::ScreenImage();
  // Comes before the effects are gathered, so that effects which a listener switches on or off
  // already count; the target is fixed by now.
  AnnounceDraws(camera);
  std::vector<Ref<Component>> effects = ListenersOn<ImageEffect>(camera.object());
  collecting_effects.Raise(camera, effects);
  const glm::ivec2 full = target->size();
  const glm::ivec2 size =
      camera.allow_dynamic_resolution ? Use<DynamicResolution>().Scale(full) : full;
  if (effects.empty() && size == full) return DrawScene(camera, target);

  // The scene is drawn at the scaled size. If `Scale` turns 1920 x 1080 into 960 x 540, the last
  // copy or effect brings it back to the full target.
  TemporaryTexture image(size.x, size.y, 24);
  // Without a solid colour, `DrawScene` keeps the colours that are there, so the image must start
  // with the target's.
  if (camera.clear_flags != ClearFlags::kSolidColor) Graphics::Blit(target, image.get());
  image.get()->Clear(std::nullopt, true);
  DrawScene(camera, image.get());
  RunEffects(effects, std::move(image), target);
}

void RenderLoop::AnnounceDraws(Camera& camera) {
  const Frustum frustum = camera.frustum();
  // The count is fixed first: a renderer that a listener enables is not announced in this pass,
  // though `DrawScene` may still collect it.
  for (size_t i = 0, count = renderers_.size(); i < count; ++i) {
    Renderer* const renderer = renderers_[i];
    if (!renderer || !camera.SeesLayer(renderer->object().layer())) continue;
    // By index, since a listener may add and remove components.
    const std::vector<Component*>& beside = renderer->object().components();
    for (size_t k = 0; k < beside.size(); ++k) {
      if (!beside[k]->IsRunning() || !As<WillDrawListener>(beside[k])) continue;
      const Ref<Component> listener = beside[k];
      bool visible = false;
      // Asked again for each listener, since the one before may have moved or hidden the renderer.
      // A failure leaves it not visible.
      Guard([&] { visible = renderer->IsVisibleTo(camera, frustum); });
      if (visible) Tell(listener, &WillDrawListener::OnWillDraw, camera);
    }
  }
}

void RenderLoop::DrawScene(Camera& camera, const Shared<RenderTexture>& target) {
  const Frustum frustum = camera.frustum();
  Scratch<DrawQueue> queue;
  for (size_t i = 0; i < renderers_.size(); ++i) {
    Renderer* const renderer = renderers_[i];
    if (!renderer || !camera.SeesLayer(renderer->object().layer())) continue;
    Guard([&] { renderer->Collect(camera, frustum, queue); });
  }
  Guard([&] { collecting.Raise(camera, queue); });

  const ScopedView view({target, camera.world_to_camera(), camera.projection()});
  const bool solid = camera.clear_flags == ClearFlags::kSolidColor;
  // A solid colour clears everything, `kNothing` clears nothing, and other flags keep the colours.
  target->Clear(solid ? std::optional(camera.background_color) : std::nullopt,
                camera.clear_flags != ClearFlags::kNothing);
  queue.Draw();
  // The camera's view is still set during these calls. A listener added by one of them waits for
  // the next camera.
  for (size_t i = 0, count = listeners_.size(); i < count; ++i) {
    Tell(listeners_[i], &AfterCameraListener::OnAfterCamera, camera);
  }
}

}  // namespace Engine
