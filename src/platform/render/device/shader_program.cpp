/*
 * Builds a GLSL ES 3.00 program from one shader pass and feeds its uniforms before a draw. The
 * constructor puts shared preludes ahead of the pass's code, compiles and links both stages, then
 * has ListUniforms record the uniforms that are active after linking. Bind walks those records,
 * looks each value up in the property layers and uses a fallback where none has it. Numbers and
 * vectors go through SetVector, which remembers the last value sent, so a record must stay in step
 * with the state of its GL program.
 */
#include "platform/render/device/shader_program.h"

#include <GLES3/gl3.h>

#include "platform/render/textures/texture_2d.h"

namespace Engine {
namespace {

constexpr std::string_view kPrelude = R"(
precision highp float;
precision highp sampler2D;
uniform mat4 u_model, u_view, u_projection;
uniform vec3 u_camera_position;
uniform vec2 u_target_size;
uniform float u_time;
uniform vec4 _MainTex_ST;
)";

// The locations are those of `VertexInput`.
constexpr std::string_view kVertexPrelude = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_tangent;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec2 a_uv;
layout(location = 5) in vec2 a_uv1;
out vec3 v_position, v_normal;
out vec4 v_color;
out vec2 v_uv;
void StandardVertex() {
  vec4 world = u_model * vec4(a_position, 1.0);
  mat3 m = mat3(u_model);
  v_position = world.xyz;
  v_normal = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * a_normal;
  if (determinant(m) < 0.0) v_normal = -v_normal;
  v_color = a_color;
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = u_projection * (u_view * world);
}
)";

// DitherThreshold gives sixteen levels strictly between 0 and 1, from 0.5/16 to 15.5/16. At pixel
// (0, 1), `y` and `mixed` are both 1, so the sum is 8 + 4 = 12 and the result 12.5/16, about 0.78.
constexpr std::string_view kFragmentPrelude = R"(
in vec3 v_position, v_normal;
in vec4 v_color;
in vec2 v_uv;
out vec4 o_color;
float Daylight() {
  return 0.7 + 0.3 * dot(normalize(v_normal + 1e-20), normalize(vec3(-0.35, 0.8, -0.5)));
}
float DitherThreshold() {
  // The 4 x 4 Bayer matrix, computed: Mesa for Arm crashes on a lookup in a constant array.
  int y = int(gl_FragCoord.y);
  int mixed = int(gl_FragCoord.x) ^ y;
  return (float((mixed & 1) * 8 + (y & 1) * 4 + (mixed & 2) + (y & 2) / 2) + 0.5) / 16.0;
}
)";

constexpr std::string_view kStandardVertex = "void main() { StandardVertex(); }";
constexpr std::string_view kTexelSize = "_TexelSize";

template <class GetLog>
std::string InfoLog(GLuint object, GetLog get_log) {
  std::array<char, 2048> text{};
  get_log(object, text.size(), nullptr, text.data());
  // The array starts zeroed, so this reads a valid, empty string even when GL writes nothing. A
  // log longer than the array arrives cut short.
  const std::string log = text.data();
  // For a log that is empty or only newlines the search gives npos, and npos + 1 wraps to 0, which
  // yields an empty string.
  return log.substr(0, log.find_last_not_of('\n') + 1);
}

void AttachStage(GLuint program, GLenum stage, const std::string& code) {
  const GLuint shader = glCreateShader(stage);
  const char* text = code.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // It stays until its program goes.
  glDeleteShader(shader);
  // An attached shader is only marked for deletion, so its status and log can still be read here,
  // and the throw has no shader to clean up.
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) throw Error("{}", InfoLog(shader, glGetShaderInfoLog));
}

// A layer that holds `id` with another type counts as not having it: get_if gives null, and the
// search goes on to the next layer.
template <class T>
const T* FindValue(std::span<const PropertyBlock* const> layers, PropertyId id) {
  for (const PropertyBlock* layer : layers) {
    if (const T* value = std::get_if<T>(layer->Find(id))) return value;
  }
  return nullptr;
}

// Only the first layer with a texture entry counts. If that entry is empty or its texture is dead,
// the result is null, and later layers are not asked.
Texture* FindTexture(std::span<const PropertyBlock* const> layers, PropertyId id) {
  const auto* texture = FindValue<Shared<Texture>>(layers, id);
  return texture && *texture && (*texture)->IsAlive() ? texture->get() : nullptr;
}

struct BlackTexture : Service {
  BlackTexture() { texture->SetPixel(0, 0, {}); }

  Shared<Texture2D> texture = Make<Texture2D>();
};

}  // namespace

ShaderProgram::ShaderProgram(const ShaderSource& source, const ShaderSource::Pass& pass,
                             const std::string& defines) {
  ++Use<DrawCounters>().shader_compiles;
  // GLSL wants `#version` first. The defines follow it directly, so that they can switch code in
  // the preludes and in `pass.common` as well as in the stage's own code.
  const auto attach = [&](GLenum stage, std::string_view prelude, std::string_view code) {
    AttachStage(program_.id(), stage,
                fmt::format("#version 300 es\n{}{}{}{}\n{}\n", defines, kPrelude, prelude,
                            pass.common, code));
  };
  attach(GL_VERTEX_SHADER, kVertexPrelude, pass.vertex.empty() ? kStandardVertex : pass.vertex);
  attach(GL_FRAGMENT_SHADER, kFragmentPrelude, pass.fragment);
  glLinkProgram(program_.id());
  GLint linked = 0;
  glGetProgramiv(program_.id(), GL_LINK_STATUS, &linked);
  if (!linked) throw Error("{}", InfoLog(program_.id(), glGetProgramInfoLog));
  ListUniforms(source);
}

void ShaderProgram::ListUniforms(const ShaderSource& source) {
  // glUniform1i below writes to the current program, so this one has to be current first.
  glUseProgram(program_.id());
  GLint count = 0;
  glGetProgramiv(program_.id(), GL_ACTIVE_UNIFORMS, &count);
  int units = 0;
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 256> text{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program_.id(), i, text.size(), nullptr, &size, &type, text.data());
    const std::string_view name = text.data();
    Uniform uniform{name, glGetUniformLocation(program_.id(), text.data()), type};
    // Scale 1 and offset 0 leave texture coordinates as they are when no layer sets the vector.
    if (name.ends_with("_ST")) uniform.fallback = Vector4(1, 1, 0, 0);
    if (name.ends_with(kTexelSize)) {
      uniform.size_of = name.substr(0, name.size() - kTexelSize.size());
    }
    if (type == GL_SAMPLER_2D) {
      // Samplers get units 0, 1, 2 and so on in listing order. The unit is stored in the program
      // once, here, so Bind only has to put a texture on it.
      uniform.texture_unit = units++;
      uniform.black = std::ranges::count(source.black_textures, uniform.id) > 0;
      glUniform1i(uniform.location, uniform.texture_unit);
    }
    uniforms_.push_back(uniform);
  }
}

void ShaderProgram::Bind(std::span<const PropertyBlock* const> layers, const Texture* target) {
  glUseProgram(program_.id());
  for (Uniform& uniform : uniforms_) {
    if (uniform.type == GL_SAMPLER_2D) {
      Texture* texture = FindTexture(layers, uniform.id);
      // Sampling a texture while drawing into it is undefined in GL, so the target is replaced
      // just like a missing texture.
      if (!texture || texture == target) {
        texture = (uniform.black ? Use<BlackTexture>().texture : Texture2D::White()).get();
      }
      glActiveTexture(GL_TEXTURE0 + uniform.texture_unit);
      texture->Bind();
    } else if (uniform.type == GL_FLOAT_MAT4) {
      const Matrix4* found = FindValue<Matrix4>(layers, uniform.id);
      const Matrix4 matrix = found ? *found : Matrix4();
      glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &matrix[0][0]);
    } else if (uniform.size_of) {
      const Texture* texture = FindTexture(layers, *uniform.size_of);
      // A 256 x 128 texture gives (1/256, 1/128, 256, 128). Without a texture the size counts as 1
      // x 1, which keeps the division defined.
      const Vector2 size = texture ? texture->size() : Vector2(1);
      SetVector(uniform, Vector4(1.0f / size, size));
    } else {
      const Vector4* found = FindValue<Vector4>(layers, uniform.id);
      SetVector(uniform, found ? *found : uniform.fallback);
    }
  }
}

void ShaderProgram::SetVector(Uniform& uniform, const Vector4& value) {
  // `current` starts at zero, as uniforms do after linking, so even a first value of zero needs no
  // call. This holds only while nothing else writes these uniforms.
  if (std::exchange(uniform.current, value) == value) return;
  switch (uniform.type) {
    case GL_FLOAT:
      return glUniform1fv(uniform.location, 1, &value.x);
    case GL_FLOAT_VEC2:
      return glUniform2fv(uniform.location, 1, &value.x);
    case GL_FLOAT_VEC3:
      return glUniform3fv(uniform.location, 1, &value.x);
    case GL_FLOAT_VEC4:
      return glUniform4fv(uniform.location, 1, &value.x);
    case GL_INT:
    case GL_BOOL:
      // Converting a float beyond the range of int is undefined, so 3e9 becomes 0. NaN fails the
      // comparison and becomes 0 too.
      return glUniform1i(uniform.location, std::abs(value.x) < 2e9f ? ToInt(value.x) : 0);
  }
}

}  // namespace Engine
