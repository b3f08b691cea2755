/*
 * Finds, loads and shares the files of one source. Load picks a loader by extension and wanted
 * class, looks in assets_ for a copy that is still held, and otherwise reads the file through
 * LoadFile or LoadJson. Templates stay in templates_ until DestroyLoaded, while assets are known
 * only weakly and go with their last holder.
 */
#include "platform/assets/asset_source.h"

#include <algorithm>
#include <filesystem>

#include "platform/assets/asset.h"
#include "platform/assets/authored_file.h"
#include "platform/base/guard.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"

namespace Engine {
namespace {

/// The class that reads files with this extension as a `wanted`; null for authored JSON.
const Type* LoaderFor(const std::string& extension, const Type& wanted) {
  // Asking for exactly a TextAsset gives the raw bytes of a file with any extension, even ".json".
  if (&wanted == &TypeOf<TextAsset>()) return &wanted;
  if (extension == ".json") return nullptr;
  for (const Type* type : Types::All()) {
    if (type->IsA(wanted) && std::ranges::count(type->extensions, extension) > 0) return type;
  }
  return &TypeOf<TextAsset>();
}

}  // namespace

Value AssetSource::Load(const std::string& path, const Type& wanted) {
  const Nesting nesting;
  const Type* loader = LoaderFor(ToLower(std::filesystem::path(path).extension().native()), wanted);
  const auto known = assets_.find({path, loader});
  Value loaded(Shared<HostObject>(known == assets_.end() ? nullptr : known->second.lock()));
  if (loaded.IsNone()) loaded = loader ? LoadFile(path, *loader) : LoadJson(path);
  if (loaded.shared()) assets_[{path, loader}] = loaded.shared();

  // A template also stands for the components of its root.
  const auto* root = As<SceneObject>(loaded.object());
  if (root && wanted.IsA(TypeOf<Component>())) loaded = ToValue(root->GetComponent(wanted));
  // Cached values need this check too: a ".json" file is keyed without a class, so a held asset
  // may now be wanted as another one.
  if (!loaded.object() || !loaded.object()->GetType().IsA(wanted)) {
    throw Error("{}: it does not hold a {}", path, wanted.name);
  }
  return loaded;
}

Value AssetSource::LoadJson(const std::string& path) {
  // The reference stays valid while nested loads add entries, as a std::map does not move its
  // elements. For an asset file the entry stays empty.
  Ref<SceneObject>& root = templates_[path];
  if (root) return ToValue(root);
  AuthoredFile file(*this, path);
  if (file.IsAsset()) return file.ReadAsset();
  // Known before it is filled, since templates may refer to each other.
  root = SceneObject::NewHeld("");
  file.ReadTemplate(*root);
  return ToValue(root);
}

Value AssetSource::LoadFile(const std::string& path, const Type& type) {
  Shared<HostObject> loaded;
  if (type.load) {
    loaded = type.load(*this, path);
  } else {
    const Shared<TextAsset> text = Make<TextAsset>();
    text->text = Read(path);
    loaded = text;
  }
  auto* asset = As<Asset>(loaded.get());
  if (asset && asset->name().empty()) asset->set_name(std::filesystem::path(path).stem());
  return Value(loaded);
}

void AssetSource::LoadScene(const std::string& path) {
  // A faulty file throws before ReplaceLater is called, so the current scene stays.
  Use<Scene>().ReplaceLater(AuthoredFile(*this, path).ReadScene());
}

void AssetSource::DestroyLoaded() {
  // The maps are emptied first, so loads made while destroying cannot disturb the loops.
  for (const auto& [path, root] : std::exchange(templates_, {})) {
    if (root) root->Destroy();
  }
  for (const auto& [key, held] : std::exchange(assets_, {})) {
    if (const Shared<Asset> asset = As<Asset>(Shared<HostObject>(held.lock()))) asset->Destroy();
  }
}

}  // namespace Engine
