#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine.h"

namespace Engine {
class Camera;
class Download;
}  // namespace Engine

namespace Tessark {

class AttachtInfo;

/// The scripts' utility library. Failures throw, and paths are used as they are given. Members
/// that only pass a call on are written out in the declaration.
class Util : public HostObject {
 public:
  class CustomStream;
  class Loader;

  /// The folder in which script files are looked for.
  static inline std::optional<std::string> lua_path;
  /// Where scripts whose names begin with "data/" are looked for first.
  static inline std::optional<std::string> lua_data_path;

  /// The file of a script: in the override folder, under its own name or under its hashed name.
  /// When there is none, the path that it would have under its own name.
  static std::string LuaPath(std::string name);

  /// The flat name under which a script of this name, ".lua" included, is stored and published.
  static std::string StoredScriptName(std::string_view name, std::string_view suffix);

  /// A stamp: the UTC time minus the midnight of the local date, in milliseconds.
  static double GetMillisecond();
  /// Seconds since 1970, to the nearest.
  static int GetTimeStamp();

  /// The IPv4 address of the last wired or wireless interface that has one, or the empty text.
  static std::string GetLocalIPAddress();

  /// Starts to load a scrambled bundle file.
  static Shared<Loader> LoadFromStreamAsync(const std::string& bundle_path);

  // Hashes and encodings.

  /// The MD5 of a text or an array of bytes, in 32 lowercase hexadecimal digits.
  static std::string md5(std::string_view source);
  /// The MD5 of a file's bytes, in 32 lowercase hexadecimal digits; raises "md5file() fail" with
  /// the reason when the file cannot be read.
  static std::string md5file(const std::string& file);
  /// The SHA-256 of a text, in 64 hexadecimal digits: uppercase, unlike the other hashes.
  static std::string Sha256(std::string_view data);

  /// Combines a text with a repeated key by exclusive-or, as an array of bytes; an empty key
  /// raises an error unless the text is empty too.
  static Bytes Tools1(std::string_view text, std::string_view k);
  /// The way back, to UTF-8 text, which also changes the array in place.
  static std::string Tools2(Bytes a, std::string_view k);

  // Files and folders.

  /// Throws, and leaves the file alone, unless the download has succeeded.
  static void WriteWWWToFile(const std::string& file_name, Download& www);
  /// Deletes the file; nothing there is no error, but a file that cannot be deleted raises one.
  static void DeleteFile(const std::string& file_name);
  /// Copies a file; raises an error when `to` exists and `overwrite` is false, or when it fails.
  static void CopyFile(const std::string& from, const std::string& to, bool overwrite);
  /// Copies what `from` holds into `to`, replacing files; raises an error when `from` is no
  /// folder. `to` may lie inside `from`.
  static void CopyFolder(std::string from, std::string to);
  /// The paths of the folder's files, as an array; raises an error when it cannot be listed.
  static std::vector<std::string> GetFiles(const std::string& path);
  /// The paths of the folders in the folder, as an array; raises an error as `GetFiles` does.
  static std::vector<std::string> GetDirectories(const std::string& path);
  /// The folder's own files, and then those of each folder in it, as an array of paths.
  static std::vector<std::string> GetDirectorieAllFiles(const std::string& path);
  /// Creates the folder and any missing parent; once this returns, each folder on the way survives
  /// a power loss, also one that a killed run had made.
  static void CreateDirectory(const std::string& path);
  /// Makes the folder's entries survive a power loss as they are now: the files and folders made,
  /// moved in, renamed or deleted there since it was last synced.
  static void SyncFolder(const std::string& path);
  /// Deletes the folder and all that it holds; raises an error when it is no folder.
  static void DeleteDirectory(const std::string& path);
  /// When the file or folder was last written, in tenths of microseconds since 1601; raises an
  /// error when it is missing.
  static int64_t GetLastWriteTime(const std::string& path);
  /// Whether the file cannot be opened alone, for whatever reason.
  static bool IsFileInUse(const std::string& fileName);

  // The scene.

  /// Replaces each UI text on or below the object that the boot component has a translation for.
  static void TranslateUI(SceneObject& obj);
  /// Whether a UI element of this layer lies under the pointer.
  static bool IsRayByType(int value);

  /// Those that match an entry of a filter such as "a=1,b". The whole tree is searched either way:
  /// `recursion` says whether inactive objects count.
  static std::vector<Ref<AttachtInfo>> GetAttachtInfoInChildren(SceneObject& g,
                                                                std::string_view str,
                                                                bool recursion);
  /// Puts the object and all below it, inactive ones too, in `layer`.
  static void SetGameObjAllLayer(SceneObject& g, int layer);
  /// Sets the camera's cull distance of `layer`, 0 … 31, to `distance` in world units, and clears
  /// the distances of all other layers.
  static void SetCameraLayerCullDistances(Camera& cam, int layer, float distance);

  /// Has work to do only inside an authoring editor, like those that the declaration lists.
  static std::string GetSpriteName(std::string_view, std::string_view) { return {}; }

  static void Declare(Class<Util>& c);

 private:
  static void __GetDirectorieAllFiles(std::vector<std::string>& list, const std::string& path);

  static void DeclareEncodings(Class<Util>& c);
  static void DeclareFiles(Class<Util>& c);
  static void DeclareScene(Class<Util>& c);
};

}  // namespace Tessark
