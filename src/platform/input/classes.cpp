/*
 * Registers the input service and the types its methods use, as one step of RegisterEngineClasses.
 */
#include "platform/input/classes.h"

#include "platform/input/input.h"
#include "platform/reflect/class.h"

namespace Engine {

void RegisterInputClasses() {
  Register<Input>();
  Register<Key>();
  Register<Touch>();
  Register<TouchPhase>();
}

}  // namespace Engine
