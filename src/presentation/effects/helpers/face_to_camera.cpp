/*
 * Registers with the render loop at its first start and from then on copies camera rotations.
 */
#include "presentation/effects/helpers/face_to_camera.h"

#include "platform/render/render_loop.h"

namespace Tessark {

void FaceToCamera::OnStart() { Use<RenderLoop>().Listen(*this); }

void FaceToCamera::OnAfterCamera(Camera& camera) {
  // The camera of this name is passed over even when it sees the layer.
  if (camera.name() == "PreRenderCamera" || !camera.SeesLayer(object().layer())) return;
  transform().set_rotation(camera.transform().rotation());
}

void FaceToCamera::Declare(Class<FaceToCamera>& c) {
  c.Name("FaceToCamera").Base<ScriptComponent>().WithoutClassTable();
}

}  // namespace Tessark
