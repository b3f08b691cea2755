/*
 * Finds shaders by name and compiles their passes on demand. `ShaderLibrary` looks among loaded
 * shaders, then built-in texts, then the data folder's files, whose names it learns by parsing
 * them once. A `Shader` parses its text when it is made, but `Program` compiles a pass only when
 * it is asked for, once for each set of keywords, and keeps the result. Shaders loaded by path are
 * noted in the library too, so that `Find` returns the same object.
 */
#include "platform/render/materials/shader.h"

#include <filesystem>

#include "platform/assets/assets.h"
#include "platform/base/guard.h"
#include "platform/render/device/shader_program.h"
#include "platform/render/materials/builtin_shaders.h"

namespace Engine {
namespace {

/// The shaders that can be found by name.
class ShaderLibrary : public Service {
 public:
  void NoteLoaded(const Shared<Shader>& shader) { loaded_[shader->name()] = shader; }

  // `loaded_` holds weak references, so an entry may be gone or its asset destroyed; both cases
  // fall through to a fresh lookup. A name that is not found is not remembered.
  Shared<Shader> Find(const std::string& name) {
    if (const auto known = loaded_.find(name); known != loaded_.end()) {
      const Shared<Shader> shader(known->second.lock());
      if (shader && shader->IsAlive()) return shader;
    }
    const std::string builtin = BuiltinShaderText(name);
    const Shared<Shader> shader = builtin.empty() ? LoadNamed(name) : Make<Shader>(builtin, name);
    // Whoever asks by name is likely to ask again, and should not wait for the compiler then.
    if (shader) NoteLoaded(kept_[name] = shader);
    return shader;
  }

 private:
  Shared<Shader> LoadNamed(const std::string& name) {
    // The folder is walked once, at the first name that is neither loaded nor built in; files
    // added later are not found by name here.
    if (!std::exchange(listed_, true)) ListFiles();
    const auto file = files_.find(name);
    return file == files_.end() ? nullptr : Use<Assets>().Load<Shader>(file->second);
  }

  void ListFiles() {
    namespace fs = std::filesystem;
    const fs::path data = Application::data_folder();
    std::error_code no_folder;
    // With an error code, a folder that cannot be opened gives an empty walk instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(data / "shaders", no_folder)) {
      if (entry.path().extension() != ".glsl") continue;
      const std::string path = entry.path().lexically_relative(data);
      Guard([&] { files_[ShaderSource::Parse(Use<Assets>().Read(path), path).name] = path; });
    }
  }

  std::map<std::string, std::weak_ptr<Shader>> loaded_;
  std::map<std::string, Shared<Shader>> kept_;
  std::map<std::string, std::string> files_;
  bool listed_ = false;
};

}  // namespace

// `file_` must stay declared before `source_`: members are initialised in that order, and the
// parser uses `file_` in its errors.
Shader::Shader(std::string_view text, std::string file)
    : file_(std::move(file)), source_(ShaderSource::Parse(text, file_)) {
  set_name(source_.name);
}

// Defined here because the header only declares `ShaderProgram`, and destroying the map of
// programs needs the complete type.
Shader::~Shader() = default;

Shared<Shader> Shader::Find(const std::string& name) { return Use<ShaderLibrary>().Find(name); }

int Shader::FindPass(std::string_view name) const {
  const auto found = std::ranges::find(source_.passes, name, &ShaderSource::Pass::name);
  return found == source_.passes.end() ? -1 : static_cast<int>(found - source_.passes.begin());
}

ShaderProgram* Shader::Program(int pass, const std::vector<std::string>& keywords) {
  if (pass < 0 || pass >= pass_count()) throw Error("{} has no pass {}", file_, pass);
  // Bit i stands for the shader's keyword i, so the order of `keywords` does not matter and words
  // unknown to the shader are ignored. If the shader lists A, B and C, then both {C, A} and {A, C}
  // give 1 + 4 = 5.
  uint32_t bits = 0;
  for (size_t i = 0; i < source_.keywords.size(); ++i) {
    if (std::ranges::count(keywords, source_.keywords[i]) > 0) bits |= 1u << i;
  }
  const auto [place, is_new] = programs_.try_emplace({pass, bits});
  std::unique_ptr<ShaderProgram>& program = place->second;
  // A failed compile stays in the map as null and is not tried again on the next draw. A program
  // that exists but is no longer usable is rebuilt, which ends the life of the pointer returned
  // earlier.
  if (is_new || (program && !program->IsUsable())) program = Compile(pass, bits);
  return program.get();
}

std::unique_ptr<ShaderProgram> Shader::Compile(int pass, uint32_t keyword_bits) {
  std::string defines;
  for (size_t i = 0; i < source_.keywords.size(); ++i) {
    if (keyword_bits >> i & 1) defines += fmt::format("#define {}\n", source_.keywords[i]);
  }
  try {
    return std::make_unique<ShaderProgram>(source_, source_.passes[pass], defines);
  } catch (const Error& failure) {
    // The flag belongs to the whole shader, so a second failing pass or keyword set is not logged.
    if (!std::exchange(failure_logged_, true)) Log::Error("{}: {}", file_, failure.what());
    return nullptr;
  }
}

void Shader::Declare(Class<Shader>& c) {
  c.Name("Engine.Shader").Base<Asset>();
  c.LoadsFrom({".glsl"}, [](AssetSource& source, const std::string& path) {
    const Shared<Shader> shader = Make<Shader>(source.Read(path), path);
    Use<ShaderLibrary>().NoteLoaded(shader);
    return Shared<HostObject>(shader);
  });
  c.Method<&Shader::Find>("Find");
  c.Method<&Shader::FindPass>("FindPass");
  c.Property<&Shader::pass_count>("pass_count", kScripted);
}

}  // namespace Engine
