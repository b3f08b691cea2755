/*
 * Wraps a C file handle with its own buffer and an advisory lock as a stream. The constructor
 * opens, checks, locks and only then empties the file, so that a failure at one step keeps the
 * later ones from happening. All later operations reach the handle through `file()`, which throws
 * once `Close` has reset it.
 */
#include "platform/assets/file_stream.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/error.h"
#include "platform/base/files.h"

namespace Engine {

FileStream::FileStream(std::string path, FileMode mode, FileAccess access, FileShare share,
                       size_t buffer_size)
    : path_(std::move(path)), buffer_(buffer_size) {
  constexpr std::pair<int, const char*> kAccess[] = {
      {O_RDONLY, "rb"}, {O_WRONLY, "wb"}, {O_RDWR, "r+b"}};
  // The access value is the index, so the table must keep the order of `FileAccess`. The letters
  // do not empty the file, even "wb": `fdopen` never truncates.
  const auto [flags, letters] = kAccess[static_cast<int>(access)];
  const int create = mode == FileMode::kOpen ? 0 : O_CREAT;
  // Without O_NONBLOCK, opening a pipe would wait for its other end.
  const int descriptor =
      open(Files::CheckPath(path_).c_str(), flags | create | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor >= 0) file_.reset(fdopen(descriptor, letters));
  if (!file_) Files::ThrowSystemError("open", path_);
  if (!Files::IsFile(path_)) throw Error("cannot open {}: it is not a file", path_);
  // This has to come before any reading or writing. The buffer is declared ahead of the handle, so
  // it is destroyed after it and is still there when `fclose` flushes.
  std::setvbuf(file(), buffer_.data(), _IOFBF, buffer_.size());

  const int lock = share == FileShare::kNone ? LOCK_EX : LOCK_SH;
  if (share != FileShare::kUnchecked && flock(descriptor, lock | LOCK_NB) != 0) {
    throw Error("cannot open {}: it is in use", path_);
  }
  // Emptying waits until the lock is held; with O_TRUNC in `open`, a file that another stream has
  // locked would lose its contents before the refusal.
  if (mode == FileMode::kCreate && ftruncate(descriptor, 0) != 0) {
    Files::ThrowSystemError("empty", path_);
  }
}

std::FILE* FileStream::file() const {
  if (!file_) throw Error("the stream of {} is closed", path_);
  return file_.get();
}

int64_t FileStream::length() const {
  struct stat status;
  if (fstat(fileno(file()), &status) != 0) Files::ThrowSystemError("measure", path_);
  return status.st_size;
}

int64_t FileStream::position() const { return ftello(file()); }

void FileStream::Seek(int64_t position) {
  if (fseeko(file(), position, SEEK_SET) != 0) Files::ThrowSystemError("seek in", path_);
}

size_t FileStream::Read(std::span<uint8_t> block) {
  // Forgets an earlier end of file or error, so that a file that has grown can be read on and the
  // check below concerns this read alone.
  std::clearerr(file());
  const size_t count = block.empty() ? 0 : std::fread(block.data(), 1, block.size(), file());
  if (std::ferror(file())) Files::ThrowSystemError("read", path_);
  return count;
}

void FileStream::Write(std::span<const uint8_t> block) {
  const size_t count = block.empty() ? 0 : std::fwrite(block.data(), 1, block.size(), file());
  // Flushing at once reports a full disk to the caller whose write failed, and lets `length`,
  // which asks the system, count the new bytes.
  if (count != block.size() || std::fflush(file()) != 0) Files::ThrowSystemError("write", path_);
}

}  // namespace Engine
