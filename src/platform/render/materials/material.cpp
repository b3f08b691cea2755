/*
 * Keeps a shader together with the property values, keywords and queue that it is drawn with. The
 * values live in the `PropertyBlock` base; choosing a shader fills in the defaults that are still
 * absent there. Two counters shared by all materials track how many exist and hand out serial
 * numbers.
 */
#include "platform/render/materials/material.h"

#include "platform/reflect/dictionary.h"
#include "platform/reflect/list.h"

namespace Engine {
namespace {

int live_materials = 0;
// Only ever goes up, so a serial isn't given out again after its material is gone; the first is 1.
uint64_t materials_made = 0;

/// A scene file's member that sets properties by their names.
template <class T, auto kSet>
void DeclareAuthoredValues(Class<Material>& c, const char* name) {
  using Values = Dictionary<std::string, T>;
  // Reading gives an empty dictionary, as the property serves for writing. Writing sets the named
  // values and leaves the others as they were.
  c.Property(
      name, [](Material&) { return Values(); },
      [](Material& self, Values values) {
        for (const auto& [property, value] : values) {
          std::invoke(kSet, static_cast<PropertyBlock&>(self), property, value);
        }
      },
      kAuthored);
}

}  // namespace

Material::Material(Shared<Shader> shader) : serial_(++materials_made) {
  set_shader(std::move(shader));
  ++live_materials;
}

Material::~Material() { --live_materials; }

Shared<Material> Material::FromShader(const std::string& shader_name) {
  Shared<Shader> shader = Shader::Find(shader_name);
  if (!shader) throw Error("no shader is named {}", shader_name);
  return Make<Material>(std::move(shader));
}

int Material::live_count() { return live_materials; }

Shared<Material> Material::Copy() const {
  const Shared<Material> copy = Make<Material>();
  // Copies only the property values; the rest follows by hand, so a new member of `Material` must
  // be added here too. The copy has its own serial.
  static_cast<PropertyBlock&>(*copy) = *this;
  copy->set_name(name());
  // Set past `set_shader`, so that no defaults are filled in and the copy has just the original's
  // values.
  copy->shader_ = shader_;
  copy->keywords_ = keywords_;
  copy->render_queue_ = render_queue_;
  return copy;
}

void Material::set_shader(Shared<Shader> shader) {
  shader_ = std::move(shader);
  if (!shader_) return;
  for (const auto& [id, value] : shader_->source().defaults.entries()) {
    // Defaults become ordinary values of the material. After a change of shader, a `_Color` from
    // the first one's defaults therefore stays, even if the second has another default.
    if (!HasProperty(id)) Set(id, value);
  }
}

Color Material::color() const { return GetColor(kMainColor); }
void Material::set_color(const Color& color) { SetColor(kMainColor, color); }
Shared<Texture> Material::main_texture() const { return GetTexture(kMainTexture); }

void Material::set_main_texture(Shared<Texture> texture) {
  SetTexture(kMainTexture, std::move(texture));
}

int Material::render_queue() const {
  // A negative number means that the material has no queue of its own and takes the shader's.
  if (render_queue_ >= 0) return render_queue_;
  return shader_ ? shader_->source().queue : kOpaqueQueue;
}

void Material::SetKeyword(const std::string& keyword, bool enabled) {
  // Erasing first keeps a keyword from being listed twice when it is enabled again.
  std::erase(keywords_, keyword);
  if (enabled) keywords_.push_back(keyword);
}

bool Material::IsKeywordEnabled(const std::string& keyword) const {
  return std::ranges::count(keywords_, keyword) > 0;
}

void Material::OnDestroy() {
  // Whoever still holds the destroyed material finds no shader in it, and `Graphics` then refuses
  // to draw with it. `live_count` falls only when the object itself is freed.
  shader_ = nullptr;
  Clear();
}

void Material::Declare(Class<Material>& c) {
  c.Name("Engine.Material").Base<Asset>();
  /// A new material of the shader, with its defaults; or a copy of another material.
  c.Constructor([](Shader& shader) { return Make<Material>(Share(shader)); });
  c.Constructor([](Material& original) { return original.Copy(); });
  c.Property<&Material::shader, &Material::set_shader>("shader");
  c.Property<&Material::color, &Material::set_color>("color");
  c.Property<&Material::main_texture, &Material::set_main_texture>("main_texture");
  c.Property<&Material::render_queue, &Material::set_render_queue>("render_queue");
  c.Field<&Material::keywords_>("keywords", kAuthored);
  DeclareAuthoredValues<float, &Material::SetFloat>(c, "floats");
  DeclareAuthoredValues<Vector4, &Material::SetVector>(c, "vectors");
  DeclareAuthoredValues<Color, &Material::SetColor>(c, "colors");
  DeclareAuthoredValues<Shared<Texture>, &Material::SetTexture>(c, "textures");
  DeclareAccessors(c);
  c.Method<&Material::SetKeyword>("SetKeyword");
  c.Method<&Material::IsKeywordEnabled>("IsKeywordEnabled");
}

}  // namespace Engine
