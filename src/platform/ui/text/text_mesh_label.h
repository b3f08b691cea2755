#pragma once

#include "platform/ui/text/text_graphic.h"

namespace Engine::UI {

/// The label of the text-mesh package. It is not a `Text`, so what looks for those passes it by.
class TextMeshLabel : public TextGraphic {
 public:
  TextMeshLabel() { truncate = false; }

  static void Declare(Class<TextMeshLabel>& c);
};

}  // namespace Engine::UI
