#pragma once

#include "platform/render/effects/post_process_profile.h"
#include "platform/render/render_loop.h"

namespace Engine {

/// Applies a profile to the picture of the camera beside it or, without one, of the main camera.
class PostProcessVolume : public ScriptComponent, public ImageEffect {
 public:
  /// The settings that it applies.
  Shared<PostProcessProfile> profile;

  /// The profile of the object's volume; throws an error that names the object when it has none.
  static PostProcessProfile& ProfileOf(const SceneObject& object);

  void OnImage(const Shared<RenderTexture>& source,
               const Shared<RenderTexture>& destination) override;

  static void Declare(Class<PostProcessVolume>& c);

 private:
  void OnCreate() override;

  /// The blurred bright parts of the picture.
  TemporaryTexture Glow(const Shared<RenderTexture>& source);

  Shared<Material> material_;
};

}  // namespace Engine
