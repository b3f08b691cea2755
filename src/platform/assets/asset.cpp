/*
 * Gives assets their two ways of being destroyed, their cloning and their script declarations;
 * Destroy leaves the asset to the scene for later, while DestroyNow frees it on the spot.
 */
#include "platform/assets/asset.h"

#include "platform/reflect/list.h"
#include "platform/scene/scene.h"
#include "platform/scene/tree_copier.h"

namespace Engine {

void Asset::Destroy() { Use<Scene>().DestroyLater(*this); }

void Asset::DestroyNow() {
  if (!IsAlive()) return;
  // Marked before OnDestroy runs, so a call that comes back from there stops at the check above.
  MarkGone();
  OnDestroy();
}

Value Asset::Clone() {
  const Shared<HostObject> copy = GetType().CreateShared();
  TreeCopier().CopyFields(*this, *copy);
  return Value(copy);
}

void Asset::Declare(Class<Asset>& c) {
  c.Name("Engine.Asset").Base<Object>();
  c.Property<&Asset::name, &Asset::set_name>("name");
}

void TextAsset::Declare(Class<TextAsset>& c) {
  c.Name("Engine.TextAsset").Base<Asset>();
  c.Field<&TextAsset::text>("text");
  /// The file's bytes, as a new array.
  c.Property("bytes", [](TextAsset& self) { return ToBytes(self.text); });
}

}  // namespace Engine
