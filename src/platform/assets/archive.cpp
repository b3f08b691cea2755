/*
 * Unpacks zip archives in small steps, and packs them in one go, with libzip. On construction a
 * reader lists the names and claimed sizes and holds them to its limit before it unpacks anything.
 * Advance then unpacks block by block until its budget is spent, and TakeFiles hands the result
 * over. The bytes come from a Stream, through a callback, or straight from memory.
 */
#include "platform/assets/archive.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <ctime>

#include "platform/base/error.h"

namespace Engine {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

struct ZipError : zip_error_t {
  ZipError() { zip_error_init(this); }
  ~ZipError() { zip_error_fini(this); }
};

[[noreturn]] void Fail(const char* reason) { throw Error("bad archive: {}", reason); }

Zip Open(const Source& source, int flags) {
  ZipError error;
  Zip zip(zip_open_from_source(source.get(), flags, &error), zip_discard);
  if (!zip) Fail(zip_error_strerror(&error));
  // The open archive has taken over the caller's reference and drops it when it goes. This second
  // one is for `source` to free.
  zip_source_keep(source.get());
  return zip;
}

/// A stream as the library reads one.
struct StreamSource {
  std::weak_ptr<Stream> held;
  ZipError error;

  zip_int64_t Serve(Stream& stream, void* data, zip_uint64_t size, zip_source_cmd_t command) {
    switch (command) {
      case ZIP_SOURCE_OPEN:
        stream.Seek(0);
        return 0;
      case ZIP_SOURCE_READ:
        return stream.Read({static_cast<uint8_t*>(data), static_cast<size_t>(size)});
      case ZIP_SOURCE_TELL:
        return stream.position();
      case ZIP_SOURCE_SEEK:
        stream.Seek(
            zip_source_seek_compute_offset(stream.position(), stream.length(), data, size, &error));
        return 0;
      case ZIP_SOURCE_STAT: {
        auto* status = static_cast<zip_stat_t*>(data);
        status->size = stream.length();
        status->valid |= ZIP_STAT_SIZE;
        return sizeof *status;
      }
      // Closing and freeing need no work, since the stream belongs to someone else.
      default:
        return 0;
    }
  }

  static zip_int64_t Call(void* self, void* data, zip_uint64_t size, zip_source_cmd_t command) {
    auto& source = *static_cast<StreamSource*>(self);
    // This and the next command are answered without the stream, so they work after it is gone.
    if (command == ZIP_SOURCE_SUPPORTS) return ZIP_SOURCE_SUPPORTS_SEEKABLE;
    if (command == ZIP_SOURCE_ERROR) return zip_error_to_data(&source.error, data, size);
    try {
      return source.Serve(*Shared<Stream>(source.held.lock()), data, size, command);
    } catch (const std::exception&) {
      // An exception must not pass through the C library, so it becomes an error code, which the
      // library fetches with ZIP_SOURCE_ERROR.
      zip_error_set(&source.error, ZIP_ER_READ, EIO);
      return -1;
    }
  }
};

}  // namespace

// The order of the members matters: they go in reverse, so the entry closes before its archive,
// and the archive before the stream source that it still calls.
struct ArchiveReader::State {
  StreamSource stream;
  Zip zip{nullptr, zip_discard};
  std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry{nullptr, zip_fclose};
  std::vector<std::string> names;
  /// A few kilobytes of archive can claim any size.
  size_t limit = 0;
  size_t next = 0;
  size_t total = 0;
  size_t unpacked = 0;
  ArchiveFiles files;

  void List(zip_source_t* source) {
    zip = Open(Source(source, zip_source_free), ZIP_RDONLY);
    // The library takes no bytes at all for such an archive too.
    if (zip_get_num_entries(zip.get(), 0) == 0) Fail("it holds no files");
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i) {
      zip_stat_t status;
      if (zip_stat_index(zip.get(), i, 0, &status) != 0) Fail(zip_strerror(zip.get()));
      // `total` never exceeds `limit`, so the subtraction cannot wrap, as a sum with a huge
      // claimed size could. With a limit of 100 and 70 taken, a file of 40 is refused since 40 >
      // 30.
      if (status.size > limit - total) {
        throw Error("bad archive: it unpacks to more than its limit of {} bytes", limit);
      }
      total += status.size;
      // `names` keeps the archive's order, by which UnpackBlock finds the file for an index.
      const auto [file, is_new] = files.try_emplace(names.emplace_back(status.name));
      if (!is_new) Fail("two files have the same name");
      file->second.reserve(status.size);
    }
  }

  /// Returns what the block cost, which is never nothing.
  size_t UnpackBlock() {
    // Makes empty files and final empty reads count: a budget of 4096 gets through four empty
    // files and not through any number of them.
    constexpr size_t kCostOfBlock = 1024;
    // The entry stays open between calls, so a large file goes on where the last block ended.
    if (!entry) entry.reset(zip_fopen_index(zip.get(), next, 0));
    if (!entry) Fail(zip_strerror(zip.get()));
    std::array<char, 32768> block;
    const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size());
    if (count < 0) Fail(zip_file_strerror(entry.get()));
    unpacked += count;
    // Counted over all files and before the append, so the unpacked bytes stay within the claimed
    // total, and so within the limit.
    if (unpacked > total) Fail("a file is larger than it claims");
    files[names[next]].append(block.data(), count);
    // Only an empty read ends a file, so each file takes one read more than its data.
    if (count == 0) {
      entry.reset();
      ++next;
    }
    return count + kCostOfBlock;
  }
};

ArchiveReader::ArchiveReader(std::weak_ptr<Stream> stream, size_t limit)
    : state_(std::make_unique<State>()) {
  state_->limit = limit;
  state_->stream.held = std::move(stream);
  // Listing already reads the stream and checks the limit, so both must be set before. The
  // callback keeps this address, which stays valid because the state lives on the heap.
  state_->List(zip_source_function_create(StreamSource::Call, &state_->stream, nullptr));
}

ArchiveReader::ArchiveReader(std::string_view bytes, size_t limit)
    : state_(std::make_unique<State>()) {
  state_->limit = limit;
  // The library does not copy the bytes, so they must outlive the unpacking.
  state_->List(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
}

ArchiveReader::~ArchiveReader() = default;

bool ArchiveReader::Advance(size_t budget) {
  const auto is_done = [this] { return state_->next == state_->names.size(); };
  // The cost is known only after a block, so the last one may overrun the budget.
  for (size_t spent = 0; spent < budget && !is_done();) spent += state_->UnpackBlock();
  return is_done();
}

float ArchiveReader::progress() const {
  // The 1 avoids dividing by 0 when all files are empty; 99 of 99 bytes shows as 0.99, so the end
  // is told by Advance.
  return static_cast<float>(state_->unpacked) / static_cast<float>(state_->total + 1);
}

ArchiveFiles ArchiveReader::TakeFiles() {
  // Names that end in a slash stand for directories.
  std::erase_if(state_->files, [](const auto& file) { return file.first.ends_with('/'); });
  return std::move(state_->files);
}

std::string WriteArchive(const ArchiveFiles& files) {
  if (files.empty()) throw Error("an archive needs at least one file");
  // Archives hold local times, so this date gives the same bytes in every time zone.
  std::tm date{.tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  const Source output(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  Zip zip = Open(output, ZIP_TRUNCATE);
  for (const auto& [name, bytes] : files) {
    // Not copied either: the bytes are read when the archive is closed, so `files` must last until
    // then.
    zip_source_t* content = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), content, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // The archive owns the content only once the file has been added.
      zip_source_free(content);
      Fail(zip_strerror(zip.get()));
    }
    zip_file_set_mtime(zip.get(), index, std::mktime(&date), 0);
  }
  // This writes the archive into `output`. On failure the archive is still open, and `zip`
  // discards it.
  if (zip_close(zip.get()) != 0) Fail(zip_strerror(zip.get()));
  // Closing freed the archive.
  static_cast<void>(zip.release());

  zip_stat_t status;
  // The buffer outlives the archive through the reference that Open kept, and has to be opened
  // anew for reading.
  if (zip_source_stat(output.get(), &status) != 0 || zip_source_open(output.get()) != 0) {
    Fail(zip_error_strerror(zip_source_error(output.get())));
  }
  std::string archive(status.size, '\0');
  zip_source_read(output.get(), archive.data(), archive.size());
  return archive;
}

}  // namespace Engine
