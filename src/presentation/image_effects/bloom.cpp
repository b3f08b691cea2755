/*
 * Runs the shared bloom chain as its whole image step and declares the class to the scripts.
 */
#include "presentation/image_effects/bloom.h"

namespace Tessark {

void Bloom::Process(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination) {
  BloomRenderImage(source, destination);
}

void Bloom::Declare(Class<Bloom>& c) {
  c.Name("Tessark.Bloom").Base<ScriptComponent>();
  DeclareMembers(c);
}

}  // namespace Tessark
