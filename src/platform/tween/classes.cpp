/*
 * Registers the four tween enumerations, then the `Tween` class, whose `ease` field is of one of
 * them.
 */
#include "platform/tween/classes.h"

#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"

namespace Engine {

void RegisterTweenClasses() {
  Register<Ease>();
  Register<PathType>();
  Register<PathMode>();
  Register<RotateMode>();
  Register<Tween>();
}

}  // namespace Engine
