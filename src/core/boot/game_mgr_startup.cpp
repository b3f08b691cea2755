// The boot component's start-up: choosing the folders and unpacking the updater.

#include <filesystem>

#include "core/boot/game_mgr.h"
#include "core/boot/wiring.h"
#include "core/util/util.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/net/download.h"

namespace Tessark {
namespace {

struct FolderNames {
  std::string platform;
  std::string package;
  std::string scripts;
};

FolderNames FolderNamesOf(Platform platform) {
  const char* scripts = sizeof(void*) == 4 ? "lua32/" : "lua64/";
  if (platform == Platform::kIos) return {"ios/", "ipa/", scripts};
  if (platform == Platform::kAndroid) return {"android/", "apk/", scripts};
  return {"windows/", "exe/", "lua/"};
}

void DeleteIfPresent(const std::string& path) {
  if (!Files::IsFile(path)) return;
  std::filesystem::remove(path);
  Log::Info("File.Delete   {}", path);
}

/// A file that cannot be unpacked must not keep the start-up from reaching the updater. The copy
/// is atomic, because the unpack never replaces a file that exists, not even half of one.
template <class Copy>
void TryCopy(const std::string& from, const Copy& copy) {
  try {
    copy();
  } catch (const std::exception& failure) {
    Log::Error("get {} fail: {}", from, failure.what());
  }
}

}  // namespace

Routine GameMgr::PrepareLua() {
  ChooseFolders();
  need_update_lua = force_update_lua || !Files::IsFolder(lua_source_path);
  need_update_bundle = force_update_bundle || !Application::settings().editor;
  Log::Info("StartLua{}{}", BoolText(need_update_lua), BoolText(need_update_bundle));

  if (need_update_lua) {
    Guard([this] { DropUpdaterOfOtherVersion(); });
    const std::string updater = lua_stream_path + "Updater.lua";
    co_await UnpackIfNotExist(updater, lua_path + "Updater.lua");
    co_await UnpackIfNotExist(updater, lua_path + "UpdaterBackup.lua");
    co_await UnpackIfNotExist(lua_stream_path + "updater_filelist", lua_path + "updater_filelist");
  }

  Util::lua_path = need_update_lua ? lua_path : lua_source_path;
  const std::string data_override = Application::data_folder() + "/../../../../temp_data";
  if (Files::IsFolder(data_override)) Util::lua_data_path = data_override;
  GotoState(StateUpdater);
  Wiring::Get().SendAnalyticsEvent("start_updater");
}

void GameMgr::ChooseFolders() {
  const FolderNames names = FolderNamesOf(Application::platform());
  const std::string persistent = Application::persistent_folder() + "/";
  const std::string packaged = Application::packaged_folder() + "/";
  platform_folder_name = names.platform;
  bundle_path = persistent + "BundlePack/";
  bundle_download_path = names.platform + "BundlePack/";
  bundle_stream_path = packaged + "BundlePack/";
  lua_path = persistent + names.scripts;
  lua_source_path = Application::data_folder() + "/../../../source/script/";
  lua_download_path = names.platform + names.scripts;
  lua_stream_path = packaged + names.scripts;
  svn_app_version_download_path = names.platform + names.package;
}

void GameMgr::DropUpdaterOfOtherVersion() const {
  const std::string& persistent = Application::persistent_folder();
  if (!app_config || !Files::IsFile(persistent + "/config")) return;
  auto stored = ReadConfig(Files::Read(persistent + "/config"));
  auto packaged = ReadConfig(app_config->text);
  if (!stored.contains("version") || !packaged.contains("version")) return;
  if (stored["version"] == packaged["version"]) return;

  Log::Info("version change    {}   {}", packaged["version"], stored["version"]);
  DeleteIfPresent(lua_path + "Updater.lua");
  DeleteIfPresent(persistent + "/updater_filelist");
  DeleteIfPresent(lua_path + "UpdaterBackup.lua");
}

Routine GameMgr::UnpackIfNotExist(std::string from, std::string to) {
  if (Files::IsFile(to)) co_return;
  // The folder is made even when the copy fails, since the updater downloads into it, and made to
  // last, since the updater counts on what it writes there. A folder that cannot be made shows as
  // the failure of the copy.
  try {
    Files::CreateFolders(std::filesystem::path(to).parent_path());
  } catch (const std::exception&) {
  }
  if (Application::platform() != Platform::kAndroid) {
    Log::Warning("Copy {} {}", from, to);
    TryCopy(from, [&] { Files::WriteAtomically(to, Files::Read(from)); });
    co_return;
  }
  // On Android the packaged files are inside the package, where only a download reaches them.
  const Shared<Download> download = Make<Download>("file://" + from);
  while (!download->IsDone()) co_await Wait::NextFrame();
  TryCopy(from, [&] {
    if (download->error()) throw Error("{}", *download->error());
    Files::WriteAtomically(to, ToText(download->bytes()));
  });
}

std::map<std::string, std::string> GameMgr::ReadConfig(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const std::string lines = ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n");
  std::map<std::string, std::string> config;
  for (const std::string_view line : Split(lines, '\n')) {
    const size_t colon = line.find(':');
    if (colon != line.npos) config[std::string(line.substr(0, colon))] = line.substr(colon + 1);
  }
  return config;
}

}  // namespace Tessark
