/*
 * Serves loads from an archive's files in memory and declares this to scripts.
 */
#include "platform/assets/bundle.h"

#include "platform/reflect/list.h"

namespace Engine {

// Paths must match the archive's names exactly; "./a.png" does not find "a.png".
std::string Bundle::Read(const std::string& path) {
  const auto found = files_.find(path);
  if (found == files_.end()) throw Error("the bundle has no file {}", path);
  return found->second;
}

std::vector<std::string> Bundle::GetPaths() const {
  std::vector<std::string> paths;
  for (const auto& [path, bytes] : files_) paths.push_back(path);
  return paths;
}

void Bundle::Unload(bool destroy_loaded) {
  if (destroy_loaded) DestroyLoaded();
  // Ends in OnDestroy, which clears the files; from then on Read throws for every path, though
  // Load can still give what is held.
  DestroyNow();
}

void Bundle::Declare(Class<Bundle>& c) {
  c.Name("Engine.Bundle").Base<Asset>();
  c.Method("Load",
           [](Bundle& self, const std::string& path) { return self.Load(path, TypeOf<Object>()); });
  c.Method("Load", [](Bundle& self, const std::string& path, const Type& type) {
    return self.Load(path, type);
  });
  c.Method<&Bundle::LoadScene>("LoadScene");
  c.Method<&Bundle::Contains>("Contains");
  c.Method<&Bundle::GetPaths>("GetPaths");
  c.Method<&Bundle::Unload>("Unload");
}

}  // namespace Engine
