/*
 * Maps setting names onto the fields of `Settings` for the reflection layer, and hands the
 * application's settings object back as that type. `Current()` looks the object up on each call
 * and keeps no copy here.
 */
#include "core/boot/settings.h"

namespace Tessark {

const Settings& Settings::Current() { return FromValue<Settings>(Value(Application::settings())); }

void Settings::Declare(Class<Settings>& c) {
  c.Name("Tessark.Settings").Base<AppSettings>().WithoutClassTable();
  c.Field<&Settings::download_url>("download_url");
  c.Field<&Settings::script_name_suffix>("script_name_suffix");
  c.Field<&Settings::bytecode_scripts>("bytecode_scripts");
  c.Field<&Settings::analytics_app_id>("analytics_app_id");
  c.Field<&Settings::analytics_url>("analytics_url");
  c.Field<&Settings::notification_class>("notification_class");
  // The scramble numbers sit one level down, in `scramble`, so accessors present them as keys of
  // their own.
  c.Property(
      "scramble_modulus", [](Settings& self) { return self.scramble.modulus; },
      [](Settings& self, int64_t modulus) {
        // Zero or a negative modulus throws before the assignment, so the old value stays.
        if (modulus <= 0) throw Error("a positive number expected");
        self.scramble.modulus = modulus;
      });
  c.Property(
      "scramble_multiplier", [](Settings& self) { return self.scramble.multiplier; },
      [](Settings& self, int64_t multiplier) { self.scramble.multiplier = multiplier; });
}

}  // namespace Tessark
