/*
 * Registers the virtual camera and the two components that `VirtualCamera::Step` looks up beside
 * it.
 */
#include "platform/virtual_camera/classes.h"

#include "platform/virtual_camera/virtual_camera.h"

namespace Engine {

void RegisterVirtualCameraClasses() {
  Register<VirtualCamera>();
  Register<Transposer>();
  Register<Composer>();
}

}  // namespace Engine
