#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace Engine {

/// A named node of the scene with a transform and further components.
class SceneObject final : public Object {
 public:
  /// A new, active root of this name, with only a transform.
  static Ref<SceneObject> New(std::string name);

  /// A root that stays inactive, with all below it, until `Release`: a template, or a tree that is
  /// still being built. Scene loads pass it by.
  static Ref<SceneObject> NewHeld(std::string name);
  void Release();
  bool IsHeld() const { return held_; }

  /// Activates them all before any component is created, so that each finds the others.
  static void ReleaseTogether(std::span<const Ref<SceneObject>> objects);

  /// The first active object with this name; "A/B" goes on to its child B, and "/A" is a root.
  static Ref<SceneObject> Find(std::string_view path);

  const std::string& name() const override { return name_; }
  void set_name(std::string name) override { name_ = std::move(name); }
  /// Its transform, which every scene object has.
  Transform& transform() const { return *transform_; }

  /// A word that groups objects, such as "MainCamera"; "Untagged" by default.
  std::string tag = "Untagged";

  /// From 0 to 31.
  int layer() const { return layer_; }
  void set_layer(int layer);

  /// The object's own switch; `active_in_scene` also needs those of its ancestors.
  bool active() const { return active_; }
  /// Whether it and all its ancestors are switched on, so that its components run.
  bool active_in_scene() const { return active_in_scene_; }
  /// Switches the object on or off; its components are enabled or disabled before this returns.
  void SetActive(bool active);

  /// Lets a root survive scene loads.
  void KeepAlive() { kept_alive_ = true; }
  bool IsKeptAlive() const { return kept_alive_; }

  /// On an active object the component is created and enabled before this returns.
  template <class T>
  Ref<T> AddComponent() {
    auto component = std::make_unique<T>();
    component->SetType(TypeOf<T>());
    return &static_cast<T&>(Adopt(std::move(component)));
  }
  Ref<Component> AddComponent(const Type& type);

  /// The first component of the class, or none.
  template <class T>
  Ref<T> GetComponent() const {
    return FindComponent<T>();
  }
  Ref<Component> GetComponent(const Type& type) const;

  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }

  /// As a pointer that lasts to the end of the frame, so that `T` may be an interface.
  template <class T>
  T* FindComponent() const {
    for (Component* component : components_) {
      if (T* found = As<T>(component)) return found;
    }
    return nullptr;
  }

  /// On this object or the nearest ancestor that has one.
  template <class T>
  Ref<T> GetComponentInParent() const {
    if (T* own = FindComponent<T>()) return own;
    const Transform* parent = transform_->parent_;
    return parent ? parent->object().GetComponentInParent<T>() : nullptr;
  }

  /// On this object and below it, parents before their children.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool include_inactive = false) {
    std::vector<Ref<T>> found;
    ForEachInTree(include_inactive, [&found](SceneObject& object) {
      for (Component* component : object.components_) {
        if (T* match = As<T>(component)) found.push_back(match);
      }
    });
    return found;
  }
  std::vector<Ref<Component>> GetComponentsInChildren(const Type& type, bool include_inactive);

  /// The transform first. Lasts until one is added or destroyed, so not across a callback.
  const std::vector<Component*>& components() const { return components_; }

  /// Visits this object and those below it, parents first; without `include_inactive`, not those
  /// below that are switched off. `visit` must not change the hierarchy.
  template <class Visit>
  void ForEachInTree(bool include_inactive, const Visit& visit) {
    visit(*this);
    for (const Transform* child : transform_->children()) {
      SceneObject& object = child->object();
      if (include_inactive || object.active_) object.ForEachInTree(include_inactive, visit);
    }
  }

  /// Calls the declared method of this name on every component that has it, with the argument if
  /// it takes one. Failures are logged. Returns whether anything received the message.
  bool SendMessage(std::string_view method_name, const Value& argument = {});

  /// A copy of this object and all below it, with the references among them pointing into the
  /// copy. It has its place before any of its components is created.
  Ref<SceneObject> Instantiate(Ref<Transform> parent = nullptr);
  Ref<SceneObject> Instantiate(const Vector3& position, const Quaternion& rotation);

  void Destroy() override;
  Value Clone() override { return ToValue(Instantiate()); }

  /// Destroys the object and all below it before returning. Their memory lasts to the end of the
  /// frame.
  void DestroyNow();
  bool IsDying() const { return dying_; }

  static void Declare(Class<SceneObject>& c);

 private:
  friend class Component;
  friend class Transform;

  SceneObject() = default;

  Component& Adopt(std::unique_ptr<Component> component);
  void AfterParentChange();
  void RefreshActive();
  void SpreadActive();
  void DestroyTree();

  std::string name_;
  Transform* transform_ = nullptr;
  std::vector<Component*> components_;
  int layer_ = 0;
  bool active_ = true;
  bool active_in_scene_ = false;
  bool held_ = true;
  bool kept_alive_ = false;
  bool dying_ = false;
};

}  // namespace Engine
