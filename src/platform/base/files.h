#pragma once

#include <string>
#include <string_view>

/// Whole files by path. Failures throw an error that names the file and the system's reason.
namespace Engine::Files {

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);

std::string Read(const std::string& path);

/// Creates or replaces the file; a short write is a failure.
void Write(const std::string& path, std::string_view bytes);

/// Like `Write`, but whenever the process dies or the power fails, the file is either as it was or
/// complete, and once this returns it stays complete. A failure leaves the file as it was.
void WriteAtomically(const std::string& path, std::string_view bytes);

/// Puts a temporary file that has been synced in the place of `path`, and syncs the folder, so that
/// after a power loss the file at `path` is either as it was or the temporary's. Removes the
/// temporary when that fails.
void ReplaceWithSynced(const std::string& temporary, const std::string& path);

/// Makes the folder's entries as they are now survive a power loss: the files and folders made,
/// moved in, renamed or deleted there.
void SyncFolder(const std::string& path);

/// Creates the folder and any missing parent. Once this returns, each folder on the way survives a
/// power loss, whether this made it or found it, as one that a killed run made may not yet.
void CreateFolders(const std::string& path);

/// Throws for a path with a zero byte, which the system would cut short into another path.
const std::string& CheckPath(const std::string& path);

/// Throws "cannot <action> <path>: <the reason in errno>".
[[noreturn]] void ThrowSystemError(std::string_view action, const std::string& path);

}  // namespace Engine::Files
