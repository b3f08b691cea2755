#include "platform/scene/scene.h"

#include "platform/assets/asset.h"
#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

void DestroyNow(HostObject* object) {
  if (auto* scene_object = As<SceneObject>(object)) scene_object->DestroyNow();
  if (auto* component = As<Component>(object)) component->DestroyNow();
  if (auto* asset = As<Asset>(object)) asset->DestroyNow();
}

}  // namespace

Scene::Scene() {
  World::Current().Schedule(Phase::kDestruction, [this] { Flush(); });
}

std::vector<Ref<SceneObject>> Scene::Roots() const {
  std::vector<Ref<SceneObject>> objects;
  for (const Transform* root : roots_.items()) objects.push_back(&root->object());
  return objects;
}

void Scene::DestroyLater(Object& object) { doomed_.emplace_back(object); }

void Scene::ReplaceLater(std::vector<Ref<SceneObject>> next_roots) {
  // Of two loads in one frame the second wins.
  for (const Ref<SceneObject>& root : next_roots_.value_or(std::vector<Ref<SceneObject>>())) {
    if (root) root->Destroy();
  }
  next_roots_ = std::move(next_roots);
}

void Scene::Flush() {
  if (next_roots_) Replace();
  // The list grows as the dying destroy others.
  for (size_t i = 0; i < doomed_.size(); ++i) DestroyNow(Value(doomed_[i]).object());
  doomed_.clear();
}

void Scene::Replace() {
  const std::vector<Ref<SceneObject>> next = *std::exchange(next_roots_, std::nullopt);
  for (const Ref<SceneObject>& root : Roots()) {
    if (root && !root->IsHeld() && !root->IsKeptAlive()) root->DestroyNow();
  }
  SceneObject::ReleaseTogether(next);
}

void Scene::Stop() {
  // A dying object may create another; one that always does must not keep the program running.
  constexpr int kRounds = 100;
  for (int round = 0; round < kRounds && roots_.size() > 0; ++round) {
    for (const Ref<SceneObject>& root : Roots()) {
      if (root) root->DestroyNow();
    }
  }
  doomed_.clear();
  HandleTable::Reclaim();
}

}  // namespace Engine
