#include "core/boot/settings.h"

namespace Tessark {

const Settings& Settings::Current() { return FromValue<Settings>(Value(Application::settings())); }

void Settings::Declare(Class<Settings>& c) {
  c.Name("Tessark.Settings").Base<AppSettings>().WithoutClassTable();
  c.Field<&Settings::download_url>("download_url");
  c.Field<&Settings::script_name_suffix>("script_name_suffix");
}

}  // namespace Tessark
