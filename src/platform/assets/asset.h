#pragma once

#include <string>

#include "platform/scene/object.h"

namespace Engine {

/// Data that objects share: it is loaded or made once, and freed when nothing holds it.
class Asset : public Object {
 public:
  /// The asset's name: its file's, without folder or extension, unless set.
  const std::string& name() const override { return name_; }
  void set_name(std::string name) override { name_ = std::move(name); }

  void Destroy() override;

  /// Frees what the asset holds without waiting for its holders. Scripts then see it as nil, and
  /// the host finds it empty.
  void DestroyNow();

  /// A new asset with the same authored fields.
  Value Clone() override;

  static void Declare(Class<Asset>& c);

 protected:
  Asset() = default;

  virtual void OnDestroy() {}

 private:
  std::string name_;
};

/// The bytes of a file.
class TextAsset : public Asset {
 public:
  /// The file's bytes, as a text.
  std::string text;

  static void Declare(Class<TextAsset>& c);
};

}  // namespace Engine
