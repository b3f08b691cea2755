/*
 * Runs up to two steps on the camera's image: one material pass for brightness, saturation and
 * contrast, and the bloom inherited from BloomEffect. Process chooses the route from the two
 * switches in `parameters`, and each of its four branches ends by drawing into the destination.
 * The settings are read again for each image, so a change by a script shows in the next one.
 */
#include "presentation/image_effects/multi_post_process.h"

namespace Tessark {
namespace {

namespace Uniforms {
const PropertyId kBrightness = "_Brightness";
const PropertyId kSaturation = "_Saturation";
const PropertyId kContrast = "_Contrast";
}  // namespace Uniforms

}  // namespace

void MultiPostProcess::Params::Declare(Class<Params>& c) {
  c.Name("Tessark.MultiPostProcess.Params").Base<BloomParams>().MembersWithoutClassTable();
  c.Field<&Params::_EnableBSC>("_EnableBSC");
  c.Field<&Params::_Brightness>("_Brightness");
  c.Field<&Params::_Saturation>("_Saturation");
  c.Field<&Params::_Contrast>("_Contrast");
  c.Field<&Params::_EnableBloom>("_EnableBloom");
}

void MultiPostProcess::BSCRenderImage(const Shared<RenderTexture>& source,
                                      const Shared<RenderTexture>& destination) {
  m_Material->SetFloat(Uniforms::kBrightness, parameters->_Brightness);
  m_Material->SetFloat(Uniforms::kSaturation, parameters->_Saturation);
  m_Material->SetFloat(Uniforms::kContrast, parameters->_Contrast);
  Graphics::Blit(source, destination, m_Material, BSC);
}

void MultiPostProcess::Process(const Shared<RenderTexture>& source,
                               const Shared<RenderTexture>& destination) {
  if (parameters->_EnableBSC && parameters->_EnableBloom) {
    // The bloom has to start from the adjusted image, so the first step draws into a texture in
    // between, of the same size as the source.
    const Shared<RenderTexture> adjusted = Get(source->width(), source->height());
    BSCRenderImage(source, adjusted);
    BloomRenderImage(adjusted, destination);
  } else if (parameters->_EnableBSC) {
    BSCRenderImage(source, destination);
  } else if (parameters->_EnableBloom) {
    BloomRenderImage(source, destination);
  } else {
    // With both steps off the image must still reach the destination.
    Graphics::Blit(source, destination);
  }
}

void MultiPostProcess::Declare(Class<MultiPostProcess>& c) {
  c.Name("Tessark.MultiPostProcess").Base<ScriptComponent>();
  DeclareMembers(c);
}

}  // namespace Tessark
