#include "core/util/util.h"

#include <chrono>
#include <ctime>

#include "core/boot/settings.h"
#include "core/util/digest.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

namespace Tessark {

std::string Util::LuaPath(std::string name) {
  constexpr std::string_view kDataPrefix = "data/";
  if (!ToLower(name).ends_with(".lua")) name += ".lua";
  if (name.starts_with(kDataPrefix) && lua_data_path && !lua_data_path->empty()) {
    std::string overridden = *lua_data_path + "/" + name.substr(kDataPrefix.size());
    if (Files::IsFile(overridden)) return overridden;
  }
  const std::string folder = lua_path.value_or("") + "/";
  if (Files::IsFile(folder + name)) return folder + name;
  const std::string hashed =
      folder + Digest::Hex(Digest::Md5(name + Settings::Current().script_name_suffix));
  return Files::IsFile(hashed) ? hashed : folder + name;
}

double Util::GetMillisecond() {
  using Clock = std::chrono::system_clock;
  const Clock::time_point now = Clock::now();
  const std::time_t seconds = Clock::to_time_t(now);
  std::tm date{};
  localtime_r(&seconds, &date);
  date.tm_hour = date.tm_min = date.tm_sec = 0;
  return std::chrono::duration<double, std::milli>(now - Clock::from_time_t(timegm(&date))).count();
}

void Util::Declare(Class<Util>& c) {
  c.Name("Tessark.Util").Base<HostObject>();
  c.Constructor<>();
  c.Field<&Util::lua_path>("lua_path");
  c.Field<&Util::lua_data_path>("lua_data_path");
  c.Method<&Util::LuaPath>("LuaPath");
  c.Method<&Util::GetMillisecond>("GetMillisecond");
}

}  // namespace Tessark
