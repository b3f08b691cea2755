#pragma once

#include "platform/scene/component.h"

namespace Engine {

/// Marks where a chart library's manager would be. There are no charts, so it does nothing.
class ChartManager : public ScriptComponent {
 public:
  static void Declare(Class<ChartManager>& c) {
    c.Name("Engine.ChartManager").Base<ScriptComponent>().WithoutClassTable();
  }
};

}  // namespace Engine
