/*
 * Copies a tree of scene objects in two passes. The first builds held objects and components and
 * pairs each original with its copy; the second copies the fields, when every reference into the
 * tree can already be looked up. The copy is released last.
 */
#include "platform/scene/tree_copier.h"

#include "platform/base/guard.h"
#include "platform/reflect/dictionary.h"

namespace Engine {

Ref<SceneObject> TreeCopier::Copy(SceneObject& original,
                                  const std::function<void(Transform&)>& place) {
  const Ref<SceneObject> copy = SceneObject::NewHeld(original.name());
  try {
    CopyStructure(original, *copy);
    for (const auto& [from, to] : pairs_) CopyFields(*from, *to);
    // Placed after the fields, so that they cannot overwrite the new pose, and after the walk, so
    // that the parent may lie inside the original.
    place(copy->transform());
  } catch (const std::exception&) {
    copy->DestroyNow();
    throw;
  }
  copy->Release();
  return copy;
}

void TreeCopier::CopyStructure(SceneObject& from, SceneObject& to) {
  Pair(from, to);
  for (Component* component : from.components()) {
    const bool is_transform = component == &from.transform();
    Pair(*component, is_transform ? to.transform() : *to.AddComponent(component->GetType()));
  }
  for (const Transform* child : from.transform().children()) {
    const Ref<SceneObject> copy = SceneObject::NewHeld(child->name());
    copy->transform().SetParent(&to.transform(), false);
    // The root is still held, so this activates nothing yet; without it the child would stay off
    // after the root's release.
    copy->Release();
    CopyStructure(child->object(), *copy);
  }
}

void TreeCopier::Pair(HostObject& from, HostObject& to) {
  pairs_.emplace_back(&from, &to);
  copies_[&from] = &to;
}

void TreeCopier::CopyFields(HostObject& from, HostObject& to) {
  for (const Field* field : from.GetType().AuthoredFields()) {
    const Value value = CopyValue(field->get(&from, nullptr));
    field->set(&to, &value);
  }
}

Value TreeCopier::CopyValue(const Value& value) {
  HostObject* const object = value.object();
  if (!object) return value;
  if (object->HasHandle()) {
    const auto copy = copies_.find(object);
    // A reference to something outside the copied tree keeps pointing at the original.
    return copy == copies_.end() ? value : Value(*copy->second);
  }
  const Nesting nesting;
  if (const auto* sequence = As<Sequence>(object)) {
    Array<Value> items;
    for (int i = 0; i < sequence->Count(); ++i) items.Add(CopyValue(sequence->Get(i)));
    return ToValue(items);
  }
  if (const auto* dictionary = As<AnyDictionary>(object)) {
    Dictionary<Value, Value> entries;
    for (const Value& key : dictionary->Keys()) {
      // Keys are copied too, since they may refer to objects of the tree.
      entries[CopyValue(key)] = CopyValue(dictionary->Get(key));
    }
    return ToValue(entries);
  }
  const Type& type = object->GetType();
  // What cannot be created anew, or has no authored fields to copy, is shared with the original.
  if (As<Object>(object) || !type.create || type.AuthoredFields().empty()) return value;
  const Shared<HostObject> record = type.CreateShared();
  CopyFields(*object, *record);
  return Value(record);
}

}  // namespace Engine
