#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The name of a shader property as a number. Any text converts to one; keep the id where a name
/// is used in every frame.
class PropertyId {
 public:
  PropertyId() : PropertyId("") {}
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  const std::string& name() const { return *name_; }
  bool operator==(const PropertyId&) const = default;

 private:
  /// Each name is stored once, so its address stands for it.
  const std::string* name_;
};

inline const PropertyId kMainColor = "_Color";
inline const PropertyId kMainTexture = "_MainTex";
inline const PropertyId kMainTextureTransform = "_MainTex_ST";

}  // namespace Engine
