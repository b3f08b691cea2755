#pragma once

#include "platform/scene/component.h"

namespace Engine {

/// Hears the sources from where its object is. The one enabled last counts.
class AudioListener : public SwitchableComponent {
 public:
  static void Declare(Class<AudioListener>& c);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
