// The settings of outside libraries that every test program, and every program that a test starts,
// runs with, unless the caller gives its own.

#include <cstdlib>

namespace {

/// The software GL driver starts two threads a core for every context, and the tests open hundreds
/// of contexts at once: drawing on the calling thread keeps a test's threads the same on any
/// machine. Shaders are not cached in the user's home. Sound goes to a device that plays to
/// nowhere: a sound server's client, where the library finds one, starts threads of its own, and
/// the address sanitizer's leak check has crashed at exit on what that client left in a thread's
/// dynamic TLS.
[[maybe_unused]] const bool kSettings = [] {
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  setenv("ALSOFT_CONF", TESSARK_SILENT_SOUND, 0);
  return true;
}();

}  // namespace
