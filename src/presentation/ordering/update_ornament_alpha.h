#pragma once

#include "platform/ui/canvas_group.h"
#include "presentation/ordering/ornament_fader.h"

namespace Tessark {

/// Fades an ornament of UI graphics, through a canvas group that it adds.
class UpdateOrnamentAlpha : public OrnamentFader {
 public:
  /// The canvas group that fades the ornament, added at the start.
  Ref<UI::CanvasGroup> canvas_group_comp;

  static void Declare(Class<UpdateOrnamentAlpha>& c);

 private:
  void Prepare() override;
  void SetAlpha(float alpha) override;
};

}  // namespace Tessark
