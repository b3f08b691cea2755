#pragma once

#include "core/engine.h"
#include "platform/render/camera_callbacks.h"

namespace Tessark {

/// Takes the rotation of each camera that sees its layer, after that camera has rendered.
class FaceToCamera : public ScriptComponent, public AfterCameraListener {
 public:
  static void Declare(Class<FaceToCamera>& c);

 private:
  void OnStart() override;
  void OnAfterCamera(Camera& camera) override;
};

}  // namespace Tessark
