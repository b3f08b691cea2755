/*
 * Builds scene objects, works out whether they run, and takes them apart. Whether an object runs
 * is derived from its own flags and its parent's state: SpreadActive settles this for a whole
 * tree, and only then are the gathered components reconciled. Callbacks can change the tree, so
 * they are run from a Batch, which checks that a component is still alive before calling it.
 * Destruction marks the whole tree, switches it off, and then takes each node out of its sibling
 * list and the handle table.
 */
#include "platform/scene/scene_object.h"

#include "platform/base/guard.h"
#include "platform/reflect/list.h"
#include "platform/scene/scene.h"
#include "platform/scene/tree_copier.h"

namespace Engine {
namespace {

/// Components that are owed a call. They are gathered first and called afterwards, because a call
/// can change the tree. Nested batches share one buffer, so that none allocates.
class Batch {
 public:
  Batch() = default;
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
  // Cuts the buffer back to where this batch began, so batches must end in the reverse order of
  // their start, as locals do.
  ~Batch() { pending_.resize(first_); }

  static void Add(const SceneObject& object) {
    pending_.insert(pending_.end(), object.components().begin(), object.components().end());
  }

  template <class Call>
  void Run(const Call& call) const {
    // The end is fixed before the first call and entries are reached by index, because a nested
    // batch may append to the buffer and move it. With 3 entries pending already and 2 added here,
    // this runs places 3 and 4.
    for (size_t i = first_, end = pending_.size(); i < end; ++i) {
      if (pending_[i]->IsAlive()) call(*pending_[i]);
    }
  }

 private:
  static inline std::vector<Component*> pending_;
  size_t first_ = pending_.size();
};

SceneObject* FindIn(std::span<Transform* const> siblings, std::string_view path, bool any_depth) {
  const size_t slash = path.find('/');
  for (const Transform* transform : siblings) {
    SceneObject* found = &transform->object();
    // Nothing below an object that is off can be active, so its subtree is skipped whole.
    if (!found->active_in_scene()) continue;
    if (found->name() != path.substr(0, slash)) {
      found = nullptr;
    } else if (slash != path.npos) {
      // The rest of the path must match direct children. For "A/B", B is sought among A's children
      // only; if that fails, the next step may still look for a whole "A/B" further down.
      found = FindIn(transform->children(), path.substr(slash + 1), false);
    }
    if (!found && any_depth) found = FindIn(transform->children(), path, true);
    if (found) return found;
  }
  return nullptr;
}

/// The form of the method that takes the argument, or failing that the one that takes none.
const Overload* FindReceiver(const Component& component, std::string_view name, bool has_argument) {
  const Method* method = component.GetType().FindMethod(name);
  if (!method) return nullptr;
  const Overload* receiver = nullptr;
  for (const Overload& overload : method->overloads) {
    if (overload.is_static) continue;
    if (has_argument && overload.parameters.size() == 1) return &overload;
    // Only a fallback: the loop goes on, as a form with one parameter may still follow.
    if (overload.parameters.empty()) receiver = &overload;
  }
  return receiver;
}

// An inactive object receives nothing, so sending to one is logged as well.
void SendOrComplain(SceneObject& object, std::string_view name, const Value& argument) {
  if (!object.SendMessage(name, argument)) {
    Log::Error("the message {} has no receiver on {}", name, object.name());
  }
}

}  // namespace

Ref<SceneObject> SceneObject::New(std::string name) {
  const Ref<SceneObject> object = NewHeld(std::move(name));
  object->Release();
  return object;
}

Ref<SceneObject> SceneObject::NewHeld(std::string name) {
  // A fresh object has held_ set and active_in_scene_ clear, so it stays inactive until it is
  // released.
  std::unique_ptr<SceneObject> owned(new SceneObject);
  SceneObject& object = *owned;
  object.SetType(TypeOf<SceneObject>());
  object.name_ = std::move(name);
  HandleTable::Add(std::move(owned));

  std::unique_ptr<Transform> transform(new Transform);
  transform->SetType(TypeOf<Transform>());
  object.transform_ = transform.get();
  // Adopted while the list is still empty, which makes the transform the first component.
  object.Adopt(std::move(transform));
  Use<Scene>().roots().Add(*object.transform_);
  return &object;
}

void SceneObject::Release() {
  held_ = false;
  RefreshActive();
}

void SceneObject::ReleaseTogether(std::span<const Ref<SceneObject>> objects) {
  const Batch batch;
  for (const Ref<SceneObject>& object : objects) {
    if (!object) continue;
    object->held_ = false;
    // RefreshActive would run this tree's components before the next object is released, so only
    // the flags are spread here.
    object->SpreadActive();
  }
  batch.Run([](Component& component) { component.Reconcile(); });
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
  const bool from_root = path.starts_with('/');
  return FindIn(Use<Scene>().roots().items(), path.substr(from_root ? 1 : 0), !from_root);
}

void SceneObject::set_layer(int layer) {
  if (layer < 0 || layer > 31) throw Error("a layer is from 0 to 31, not {}", layer);
  layer_ = layer;
}

void SceneObject::SetActive(bool active) {
  // Scripts set the flag that an object already has every frame; that changes nothing.
  if (std::exchange(active_, active) == active) return;
  RefreshActive();
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
  if (!type.IsA(TypeOf<Component>())) throw Error("{} is not a component", type.name);
  return &Adopt(std::unique_ptr<Component>(static_cast<Component*>(type.Create().release())));
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
  // DestroyTree gathers the components once, so one added by a callback after that would be
  // missed.
  if (dying_) throw Error("{} is being destroyed and takes no component", name_);
  Component& added = *component;
  // The owner and the list entry are set before Reconcile, whose callbacks may look at both.
  added.object_ = this;
  HandleTable::Add(std::move(component));
  components_.push_back(&added);
  added.Reconcile();
  return added;
}

Ref<Component> SceneObject::GetComponent(const Type& type) const {
  for (Component* component : components_) {
    if (component->GetType().IsA(type)) return component;
  }
  return nullptr;
}

std::vector<Ref<Component>> SceneObject::GetComponentsInChildren(const Type& type,
                                                                 bool include_inactive) {
  auto found = GetComponentsInChildren<Component>(include_inactive);
  std::erase_if(found, [&type](Ref<Component> each) { return !each->GetType().IsA(type); });
  return found;
}

// Runs once SetParent has linked the new parent. Activity is settled first, so OnParentChange
// finds components in their new state. The tree is then walked afresh, since the callbacks of
// RefreshActive may have changed it.
void SceneObject::AfterParentChange() {
  Use<Scene>().NoteHierarchyChange();
  RefreshActive();
  const Batch batch;
  ForEachInTree(true, Batch::Add);
  batch.Run([](Component& component) {
    if (component.stage_ == Component::Stage::kCreated) Guard([&] { component.OnParentChange(); });
  });
}

void SceneObject::RefreshActive() {
  if (!IsAlive()) return;
  const Batch batch;
  SpreadActive();
  batch.Run([](Component& component) { component.Reconcile(); });
}

// Reads the parent's active_in_scene_, so parents must be settled before their children. The
// caller must hold a Batch, which receives the components of every object that changed.
void SceneObject::SpreadActive() {
  const Transform* parent = transform_->parent_;
  const bool active =
      active_ && !held_ && !dying_ && (!parent || parent->object().active_in_scene_);
  // With the same result here nothing below can change either, so the walk ends. This is the case
  // when a child of an inactive parent is switched off.
  if (std::exchange(active_in_scene_, active) == active) return;
  Use<Scene>().NoteHierarchyChange();
  Batch::Add(*this);
  if (!active) {
    for (Component* component : components_) component->StopRoutines();
  }
  for (const Transform* child : transform_->children()) child->object().SpreadActive();
}

bool SceneObject::SendMessage(std::string_view method_name, const Value& argument) {
  if (!active_in_scene_) return false;
  bool received = false;
  const Batch batch;
  Batch::Add(*this);
  batch.Run([&](Component& component) {
    const Overload* receiver = FindReceiver(component, method_name, !argument.IsNone());
    if (!receiver) return;
    // Set before the call, so a receiver that fails still counts as one.
    received = true;
    Guard([&] { receiver->call(&component, &argument); });
  });
  return received;
}

Ref<SceneObject> SceneObject::Instantiate(Ref<Transform> parent) {
  // The copy keeps its local pose under the new parent. Without a parent it is a root already, and
  // SetParent returns at once.
  return TreeCopier().Copy(*this, [parent](Transform& root) { root.SetParent(parent, false); });
}

Ref<SceneObject> SceneObject::Instantiate(const Vector3& position, const Quaternion& rotation) {
  return TreeCopier().Copy(*this, [&](Transform& root) {
    root.set_position(position);
    root.set_rotation(rotation);
  });
}

void SceneObject::Destroy() { Use<Scene>().DestroyLater(*this); }

void SceneObject::DestroyNow() {
  if (dying_) return;
  // Marking the whole tree first keeps the callbacks that follow from adding components to it or
  // changing parents within it.
  ForEachInTree(true, [](SceneObject& object) { object.dying_ = true; });
  // The mark counts as being off, so components are disabled across the tree before the first one
  // is destroyed.
  RefreshActive();
  DestroyTree();
}

void SceneObject::DestroyTree() {
  // A callback below may have destroyed an ancestor, and this object with it.
  const Batch batch;
  Batch::Add(*this);
  batch.Run([this](Component& component) {
    // The transform is spared until the end, because the walk over the children and the removal
    // from the siblings need it.
    if (&component != transform_) component.DestroyNow();
  });
  const std::span<Transform* const> listed = transform_->children();
  // Walks a copy, since each child takes itself off this list.
  for (Transform* child : std::vector(listed.begin(), listed.end())) child->object().DestroyTree();
  if (!IsAlive()) return;

  // siblings() follows parent_, so the removal must come before the link is cleared.
  transform_->siblings().Remove(*transform_);
  transform_->parent_ = nullptr;
  transform_->DestroyNow();
  HandleTable::Retire(*this);
  Use<Scene>().NoteHierarchyChange();
}

void SceneObject::Declare(Class<SceneObject>& c) {
  using S = SceneObject;
  c.Name("Engine.SceneObject").Base<Object>();
  /// A new, active root of this name, "Object" without one, with only a transform.
  c.Constructor([](const std::string& name) { return New(name); });
  c.Constructor([] { return New("Object"); });
  c.Method<&S::Find>("Find");
  c.Property<&S::transform>("transform");
  c.Property<&S::layer, &S::set_layer>("layer");
  c.Field<&S::tag>("tag");
  c.Property<&S::active, &S::SetActive>("active");
  c.Property<&S::active_in_scene>("active_in_scene");
  c.Method<&S::SetActive>("SetActive");
  c.Method<&S::KeepAlive>("KeepAlive");
  c.Method("AddComponent", [](S& self, const Type& type) { return self.AddComponent(type); });
  c.Method("GetComponent", [](S& self, const Type& type) { return self.GetComponent(type); });
  c.Method("GetComponentsInChildren", [](S& self, const Type& type, bool include_inactive) {
    return self.GetComponentsInChildren(type, include_inactive);
  });
  c.Method("SendMessage", [](S& self, std::string_view name) { SendOrComplain(self, name, {}); });
  c.Method("SendMessage", [](S& self, std::string_view name, const Value& argument) {
    SendOrComplain(self, name, argument);
  });
}

}  // namespace Engine
