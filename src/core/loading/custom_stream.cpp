/*
 * Converts between the stored and the plain bytes of a bundle file, with a key copied from the
 * settings when the stream is opened. Both reads end in the span overload, which unscrambles in
 * the caller's block. The key of a byte depends on its place and on the file's length, so a read
 * may start anywhere, but a write needs the final length beforehand.
 */
#include "core/loading/custom_stream.h"

#include "core/boot/settings.h"

namespace Tessark {

Util::CustomStream::CustomStream(std::string path, FileMode mode, FileAccess access,
                                 FileShare share, size_t buffer_size, bool /*asynchronous*/)
    : FileStream(std::move(path), mode, access, share, buffer_size),
      scramble_(Settings::Current().scramble) {}

size_t Util::CustomStream::Read(std::span<uint8_t> block) {
  // Taken before the read, which moves the position past the bytes to unscramble.
  const int64_t start = position();
  const size_t count = FileStream::Read(block);
  scramble_.Apply(block.first(count), length(), start);
  return count;
}

int Util::CustomStream::Read(Bytes array, int offset, int count) {
  // Subtracting cannot overflow as `offset + count` could: with 10 bytes and offset 8, a count of
  // 3 exceeds 2 and is refused.
  if (offset < 0 || count < 0 || count > array.size() - offset) {
    throw Error("{} bytes from {} do not fit an array of {}", count, offset, array.size());
  }
  return static_cast<int>(Read(std::span(array.items()).subspan(offset, count)));
}

void Util::CustomStream::Write(Bytes array, int offset, int count) {
  if (offset != 0 || count != array.size() || position() != 0 || length() != 0) {
    throw Error("a scrambled file is written whole, in one call, to an empty file");
  }
  // The final length is passed as `count`, since `length()` is still 0 here.
  scramble_.Apply(array.items(), count, 0);
  FileStream::Write(array.items());
}

void Util::CustomStream::Declare(Class<CustomStream>& c) {
  c.Name("Tessark.Util.CustomStream").Base<HostObject>().MembersWithoutClassTable();
  /// The file's length in bytes.
  c.Property<&CustomStream::length>("Length");
  /// Where the next read starts, in bytes from the start of the file.
  c.Property<&CustomStream::position, &CustomStream::Seek>("Position", kScripted);
  c.Method<Pick<Bytes, int, int>(&CustomStream::Read)>("Read");
  c.Method<&CustomStream::Write>("Write");
  /// Closes the file; every later call raises an error.
  c.Method<&CustomStream::Close>("Close");
}

}  // namespace Tessark
