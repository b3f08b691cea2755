/*
 * Makes the engine's types known to the reflection system in one pass that starts at
 * RegisterEngineClasses. Runtime values and containers go first, then the scene types, then the
 * subsystems, most of them through a list of their own. A new class needs a line in one of these
 * lists; its Declare alone does not register it.
 */
#include "platform/classes.h"

#include "platform/animation/classes.h"
#include "platform/assets/asset.h"
#include "platform/assets/assets.h"
#include "platform/audio/classes.h"
#include "platform/gui/debug_console.h"
#include "platform/gui/gui.h"
#include "platform/input/classes.h"
#include "platform/net/classes.h"
#include "platform/physics/classes.h"
#include "platform/reflect/delegate.h"
#include "platform/reflect/dictionary.h"
#include "platform/reflect/enum_value.h"
#include "platform/reflect/iterator.h"
#include "platform/render/classes.h"
#include "platform/scroll_view/classes.h"
#include "platform/services/classes.h"
#include "platform/system/screen.h"
#include "platform/system/time.h"
#include "platform/tween/classes.h"
#include "platform/ui/classes.h"
#include "platform/virtual_camera/classes.h"

namespace Engine {
namespace {

void RegisterRuntimeClasses() {
  Register<HostObject>();
  Register<Type>();
  Register<EnumValue>();
  Register<Delegate>();
  Register<Iterator>();
  Register<AnyList>();
  Register<AnyDictionary>();
  // Each instance of a container template is a type of its own, so List<float> does not cover a
  // list of another element type. Each takes its own line, with its name given here.
  RegisterContainer<List<std::string>>("List_string");
  RegisterContainer<List<float>>("List_float");
  RegisterContainer<List<Value>>("List_object");
  RegisterContainer<List<Vector4>>("List_Vector4");
  RegisterContainer<Dictionary<std::string, Value>>("Dictionary_string_object");
  RegisterContainer<Dictionary<std::string, std::string>>("Dictionary_string_string");
  // Of the three typed dictionaries here, this is the one whose keys are not strings.
  RegisterContainer<Dictionary<Value, Value>>("Runtime.Hashtable");
}

void RegisterSceneClasses() {
  Register<Bounds>();
  Register<Matrix4>();
  Register<Rect>();
  Register<Object>();
  Register<SceneObject>();
  Register<Component>();
  Register<SwitchableComponent>();
  Register<ScriptComponent>();
  Register<Transform>();
  Register<Asset>();
  Register<TextAsset>();
  Register<Assets>();
  Register<Scenes>();
  Register<Application>();
  Register<Platform>();
  Register<Screen>();
  Register<Time>();
}

}  // namespace

void RegisterEngineClasses() {
  RegisterRuntimeClasses();
  RegisterSceneClasses();
  RegisterRenderClasses();
  RegisterPhysicsClasses();
  RegisterAnimationClasses();
  RegisterTweenClasses();
  RegisterAudioClasses();
  RegisterInputClasses();
  // These two are registered directly. DebugConsole names ScriptComponent as its base, which
  // RegisterSceneClasses has registered by now.
  Register<Gui>();
  Register<DebugConsole>();
  RegisterNetClasses();
  RegisterServiceClasses();
  RegisterVirtualCameraClasses();
  UI::RegisterClasses();
  UI::RegisterScrollViewClasses();
}

}  // namespace Engine
