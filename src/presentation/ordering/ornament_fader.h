#pragma once

#include "core/engine.h"
#include "platform/physics/plane/collider_2d.h"

namespace Tessark {

/// Sits on a 2D trigger under a map ornament, its parent, and fades that while an object tagged
/// "Player" is inside.
class OrnamentFader : public ScriptComponent, public ContactListener2D {
 public:
  /// The alpha of the ornament while it is faded, 0 … 1.
  float alpha_value = 0.5f;
  /// Whether the ornament is faded now.
  bool is_set_alpha = false;
  /// The ornament: the parent of the object, taken at the start.
  Ref<SceneObject> parent_obj;
  /// Only kept for the scripts.
  float time = 0;

  void OnTriggerEnter2D(Collider2D& other) override { SetFaded(true, other); }
  void OnTriggerExit2D(Collider2D& other) override { SetFaded(false, other); }

 protected:
  OrnamentFader() = default;

  /// Gets `parent_obj` ready to be faded.
  virtual void Prepare() = 0;
  virtual void SetAlpha(float alpha) = 0;

  template <class T>
  static void DeclareMembers(Class<T>& c) {
    c.template Field<&T::alpha_value>("alpha_value");
    c.template Field<&T::is_set_alpha>("is_set_alpha", kScripted);
    c.template Field<&T::parent_obj>("parent_obj", kScripted);
    c.template Field<&T::time>("time");
  }

 private:
  void OnStart() override;

  void SetFaded(bool faded, const Collider2D& other);
};

}  // namespace Tessark
