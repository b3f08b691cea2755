#pragma once

#include "platform/ui/text/text_graphic.h"

namespace Engine::UI {

/// The UI's text.
class Text : public TextGraphic {
 public:
  static void Declare(Class<Text>& c);
};

}  // namespace Engine::UI
