/*
 * Counts the revealed glyphs in its update and applies that count whenever the mesh is modified:
 * glyphs before `start_index` keep their colour, those up to `end_index` get the curve's alpha,
 * and the rest turn transparent. The glyph limit in the update comes from the last modified mesh.
 */
#include "presentation/effects/helpers/effect_text_show.h"

namespace Tessark {

void EffectTextShow::OnEnable() {
  Log::Info("OnEnable");
  start_index = end_index = 0;
  start_time = Time::time();
  MeshModifier::OnEnable();
}

void EffectTextShow::OnUpdate() {
  end_time = Time::time();
  if (end_time - start_time > delay_time && end_index < vertcount / kCharVertexCount) {
    time += Time::delta_time();
    if (time > interval) {
      ++end_index;
      time = 0;
    }
  }
  // The flag outlasts the last fade by one rebuild, which draws that glyph in its own colour
  // without the curve's factor.
  if (start_index < end_index || shows_fade_) SetVerticesDirty();
}

void EffectTextShow::ModifyMesh(UI::VertexBuffer& mesh) {
  if (!needs_.AreMet(*this, process ? nullptr : "the curve process")) return;
  const std::span<UI::Vertex> vertices = mesh.vertices;
  vertcount = static_cast<int>(vertices.size());
  // The text may have become shorter since the last mesh; both indices must stay within it for the
  // subspans below.
  end_index = std::min(end_index, vertcount / kCharVertexCount);
  start_index = std::min(start_index, end_index);
  shows_fade_ = start_index < end_index;

  for (int i = start_index; i < end_index; ++i) {
    // With a delay of 1 and an interval of 0.1, glyph 2 has the age 0.3 at 1.5 seconds.
    const float age = end_time - start_time - delay_time - interval * static_cast<float>(i);
    const Color factor{1, 1, 1, process->Evaluate(age)};
    for (UI::Vertex& vertex : vertices.subspan(i * kCharVertexCount, kCharVertexCount)) {
      vertex.color = Pixel::From(vertex.color.ToColor() * factor);
    }
    if (age > fade_time) ++start_index;
  }
  for (UI::Vertex& vertex : vertices.subspan(end_index * kCharVertexCount)) vertex.color.a = 0;
}

void EffectTextShow::Declare(Class<EffectTextShow>& c) {
  c.Name("EffectTextShow").Base<UI::MeshModifier>().WithoutClassTable();
  c.Field<&EffectTextShow::interval>("interval", kAuthored);
  c.Field<&EffectTextShow::process>("process", kAuthored);
  c.Field<&EffectTextShow::fade_time>("fade_time", kAuthored);
  c.Field<&EffectTextShow::delay_time>("delay_time", kAuthored);
}

}  // namespace Tessark
