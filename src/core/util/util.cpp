#include "core/util/util.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>
#include <ctime>
#include <lua.hpp>
#include <set>

#include "core/boot/settings.h"
#include "core/loading/loader.h"
#include "core/lua/lua_script_mgr.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/render/materials/material.h"

namespace Tessark {
namespace {

using TextArray = Array<std::optional<std::string>>;

template <class T>
Array<T> NewArray(int lenth) {
  constexpr int kMaxLength = 1 << 22;
  if (lenth < 0 || lenth > kMaxLength) throw Error("an array cannot have {} items", lenth);
  return std::vector<T>(lenth);
}

/// Host objects go with their last owner, so the only garbage is what dead script values hold.
/// The collector is asked directly, since the scripts may have wrapped or removed their global.
void CollectGarbage() {
  if (LuaScriptMgr::Instance && LuaScriptMgr::Instance->lua) {
    lua_gc(LuaScriptMgr::Instance->lua->L(), LUA_GCCOLLECT, 0);
  }
}

void DeclareFactories(Class<Util>& c) {
  /// A new, empty host list of texts.
  c.Static("GetStringNewList", [] { return List<std::string>(); });
  /// A new, empty host list of numbers.
  c.Static("GetFloatNewList", [] { return List<float>(); });
  /// A new, empty host dictionary from texts to texts, which keeps the order of insertion.
  c.Static("NewStringStringDictionary", [] { return Dictionary<std::string, std::string>(); });
  /// A new, empty host dictionary from texts to any values.
  c.Static("NewStringObjectDictionary", [] { return Dictionary<std::string, Value>(); });
  /// An array of `lenth` nils, up to 4,194,304 of them; more, or fewer than 0, raise an error.
  c.Method<&NewArray<std::optional<std::string>>>("NewStringArray");
  /// An array of `lenth` nils for materials, within the same bounds.
  c.Method<&NewArray<Shared<Material>>>("NewMaterialArray");
  /// An array of `lenth` zero vectors, within the same bounds.
  c.Method<&NewArray<Vector3>>("NewVector3Array");
  /// The zero vector.
  c.Static("NewVector3", [] { return Vector3(); });
}

/// These have work to do only inside an authoring editor.
void DeclareEditorMembers(Class<Util>& c) {
  using Text = std::optional<std::string>;
  /// Gives the empty text here, outside an authoring editor.
  c.Static("GetAssetPath", [](const Value& /*sprite*/) { return ""; });
  /// Gives an array of one nil here, outside an authoring editor.
  c.Static("GetAssetReference", [](Text /*path*/) { return TextArray{std::nullopt}; });
  c.Static("GetAssetReference",
           [](Text /*path*/, bool /*recursive*/) { return TextArray{std::nullopt}; });
  /// Does nothing here, outside an authoring editor.
  c.Static("FindReferenceSprite", [](Text /*asset_path*/) {});
  /// Gives the empty text here, outside an authoring editor.
  c.Static("GUIDToAssetPath", [](Text /*guid*/) { return ""; });
  /// Gives an array of one nil here, outside an authoring editor.
  c.Static("GetTextureImporterSpritesheet", [](Text /*path*/) { return TextArray{std::nullopt}; });
  /// Gives the empty text here, outside an authoring editor.
  c.Static("GetTextureSize", [](Text /*path*/) { return ""; });
  /// Gives the empty text here, outside an authoring editor.
  c.Static("GetTextureInfo", [](Text /*path*/, Text /*platform*/) { return ""; });
  /// Runs nothing here, outside an authoring editor.
  c.Static("CMD", [](Text /*cmd_str*/) {});
}

}  // namespace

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
      folder + StoredScriptName(name, Settings::Current().script_name_suffix);
  return Files::IsFile(hashed) ? hashed : folder + name;
}

std::string Util::StoredScriptName(std::string_view name, std::string_view suffix) {
  return md5(fmt::format("{}{}", name, suffix));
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

int Util::GetTimeStamp() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<int>(std::chrono::round<std::chrono::seconds>(now).count());
}

std::string Util::GetLocalIPAddress() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return {};
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
  std::string result;
  std::set<std::string_view> seen;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // Of all links only Ethernet and wireless LAN can broadcast.
    if (!(entry->ifa_flags & IFF_BROADCAST) || !entry->ifa_addr ||
        entry->ifa_addr->sa_family != AF_INET || !seen.insert(entry->ifa_name).second) {
      continue;
    }
    result = inet_ntoa(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr);
  }
  return result;
}

void Util::Declare(Class<Util>& c) {
  c.Name("Tessark.Util").Base<HostObject>();
  c.Constructor<>();
  c.Field<&Util::lua_path>("lua_path");
  c.Field<&Util::lua_data_path>("lua_data_path");
  /// Whether the host is a 64-bit program.
  c.Static("IsX64", [] { return sizeof(void*) == 8; });
  /// The folder of downloaded bundles: "bundle" in the persistent folder.
  c.Static("GetBundlePath", [] { return Application::persistent_folder() + "/bundle"; });
  c.Method<&Util::LuaPath>("LuaPath");
  c.Method<&Util::GetMillisecond>("GetMillisecond");
  c.Method<&Util::GetTimeStamp>("GetTimeStamp");
  c.Method<&Util::GetLocalIPAddress>("GetLocalIPAddress");
  c.Method<&Util::LoadFromStreamAsync>("LoadFromStreamAsync");
  /// Vibrates the phone; here it only logs that the device has no motor.
  c.Static("Vibrate", [] { Log::Info("Vibrate: this device has no motor"); });
  /// Runs a full collection of the scripts' garbage, which frees the host objects that only dead
  /// script values held.
  c.Method<&CollectGarbage>("HostGC");
  DeclareEncodings(c);
  DeclareFiles(c);
  DeclareFactories(c);
  DeclareScene(c);
  DeclareEditorMembers(c);
}

}  // namespace Tessark
