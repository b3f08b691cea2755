/*
 * Exposes the two fields to scripts; the drawing itself is inherited from ScreenFilter.
 */
#include "presentation/image_effects/post_process.h"

namespace Tessark {

void PostProcess::Declare(Class<PostProcess>& c) {
  c.Name("PostProcess").Base<ScriptComponent>();
  c.Field<&PostProcess::intensity>("intensity");
  c.Field<&PostProcess::material>("material");
}

}  // namespace Tessark
