/*
 * Delivers platform messages by name on the main thread. The receiver is looked up when the task
 * runs, not when it is posted, and a missing one only causes a warning.
 */
#include "platform/services/provider.h"

#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/scene/scene_object.h"

namespace Engine {

void PostPlatformMessage(std::string object_name, std::string method_name, std::string text) {
  MainThread::Post([object_name, method_name, argument = Value(std::move(text))] {
    const Ref<SceneObject> object = SceneObject::Find(object_name);
    if (!object || !object->SendMessage(method_name, argument)) {
      Log::Warning("the platform's message {} has no receiver on {}", method_name, object_name);
    }
  });
}

}  // namespace Engine
