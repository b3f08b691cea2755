#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "app/runner.h"
#include "core/engine.h"
#include "support/temp_folder.h"

namespace Tessark {

/// The real host on an app in a temporary folder, for tests and benchmarks. Change `launch` and
/// write files first; the host starts at the first call that needs it.
class TestApp {
 public:
  /// The showcase's folder, whose shaders and scripts tests may borrow.
  static const std::string kShowcase;

  Launch launch;

  /// Holds the data folder, "a/b/c/app", and the persistent folder, "persistent".
  TempFolder root;

  TestApp();
  ~TestApp();

  /// Writes a file of the data folder.
  void WriteFile(std::string_view path, std::string_view bytes) const;
  /// Copies a file or folder of the showcase to the same place in the data folder.
  void CopyFromShowcase(const std::string& path) const;

  /// Loads the first scene and runs no frame.
  void Load();
  /// Runs frames until the game's `Main` has run. Its globals `Update`, `LateUpdate`,
  /// `FixedUpdate`, `OnGUI` and `OnPause` call the function of that name in the table `Hooks`.
  void StartGame();
  /// Starts the engine on an empty scene, without a boot component or scripts.
  void StartEngine();
  /// Ends the run, as closing the app does.
  void Stop() { runner_.reset(); }

  /// Runs frames of 1/60 s, or as many as `seconds` takes.
  void RunFrames(int count = 1);
  void RunSeconds(double seconds);

  /// Runs Lua in the current state and gives its first result as text; throws its error, and when
  /// it leaves the stack unbalanced. Starts the game if nothing runs yet. The chunk is named after
  /// the file and line of the call, which its errors and tracebacks give.
  ///
  /// Besides the value library the scripts have `same(got, wanted)`, `near(got, wanted[, margin])`
  /// for numbers and library values (a number for a value stands for each of its components),
  /// `fails(text, function, ...)`, and `add(class[, object])`, which adds a component to the
  /// object or a new one.
  std::string Lua(std::string_view code,
                  const std::source_location& call = std::source_location::current());

  void SetGlobal(const char* name, const Value& value);
  Value GetGlobal(const char* name);

  /// Instantiates a template given as JSON text; the scripts get it as the global of its name.
  Ref<SceneObject> Spawn(std::string_view json);

  /// The engine log's errors, or all its lines, since they were last taken.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
  std::vector<std::string> TakeLog() { return std::exchange(lines_, {}); }

 private:
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
  Log::Hook hook_;
  std::optional<Runner> runner_;
  int spawned_ = 0;
};

}  // namespace Tessark
