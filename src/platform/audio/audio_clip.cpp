/*
 * Decodes a whole sound file from memory into 16-bit samples. The decoder pulls its input through
 * the callbacks of `MemoryFile`, while `FromBytes` reads blocks of floats, converts them and
 * appends them to the clip. A clip is returned only after the decoder has reached the end without
 * an error; each failure on the way throws instead.
 */
#include "platform/audio/audio_clip.h"

#include <sndfile.h>

#include "platform/assets/asset_source.h"

namespace Engine {
namespace {

/// About 25 minutes of stereo; a small compressed file can claim far more.
constexpr size_t kMaxSamples = size_t{1} << 27;

/// Bytes in memory, as the decoder reads a file.
struct MemoryFile {
  std::string_view bytes;
  sf_count_t position = 0;

  static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
  static sf_count_t Size(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).position; }

  // Limits the offset rather than the sum, so that a huge offset cannot overflow. With 100 bytes
  // and the position at 90, moving on by 20 is cut to 10 and ends at 100.
  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
    return Of(self).position = origin + std::clamp(offset, -origin, Size(self) - origin);
  }

  // `copy` throws if the position is past the end, which `Seek` rules out by keeping it from 0 to
  // the size. At the end it copies nothing and returns 0.
  static sf_count_t Read(void* into, sf_count_t count, void* self) {
    MemoryFile& file = Of(self);
    const size_t read =
        file.bytes.copy(static_cast<char*>(into), std::max<sf_count_t>(count, 0), file.position);
    file.position += static_cast<sf_count_t>(read);
    return static_cast<sf_count_t>(read);
  }
};

}  // namespace

Shared<AudioClip> AudioClip::FromBytes(std::string_view bytes, const std::string& origin) {
  // The decoder keeps a pointer to this, so it is declared before `file` and outlives it.
  MemoryFile memory{bytes};
  SF_VIRTUAL_IO io{MemoryFile::Size, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(
      sf_open_virtual(&io, SFM_READ, &info, &memory), sf_close);
  if (!file) throw Error("{}: it is not a sound: {}", origin, sf_strerror(nullptr));
  // Must precede the reading: the block's 4096 floats are a whole number of frames for one or two
  // channels, as the decoder requires.
  if (info.channels > 2) throw Error("{}: a sound has one or two channels", origin);

  const Shared<AudioClip> clip = Make<AudioClip>();
  clip->channels_ = info.channels;
  clip->frequency_ = info.samplerate;
  // As floats, since the decoder neither scales nor limits those when it is asked for integers.
  std::array<float, 4096> block;
  while (const sf_count_t count = sf_read_float(file.get(), block.data(), block.size())) {
    for (const float sample : std::span(block.data(), count)) {
      // Maps -1 to -32767, 0 to 0 and 1 to 32767, so that silence stays exactly zero. A sample of
      // 1.5 is clamped to 32767 instead of wrapping around.
      clip->samples_.push_back(
          ToInt<int16_t>(std::round(Clamp01((sample + 1) / 2) * 65534) - 32767));
    }
    // Checked after each block, so a long file is given up at most one block past the limit.
    if (clip->samples_.size() > kMaxSamples) throw Error("{}: the sound is too long", origin);
  }
  // A read returns 0 at the end and on failure alike; only this tells them apart.
  if (sf_error(file.get())) throw Error("{}: {}", origin, sf_strerror(file.get()));
  clip->samples_.shrink_to_fit();
  return clip;
}

float AudioClip::length() const {
  // Stereo samples count in pairs: 88200 of them at 44100 frames a second last one second.
  const size_t frames = samples_.size() / channels_;
  return static_cast<float>(frames) / static_cast<float>(frequency_);
}

void AudioClip::Declare(Class<AudioClip>& c) {
  c.Name("Engine.AudioClip").Base<Asset>();
  c.LoadsFrom({".wav", ".ogg", ".flac", ".mp3", ".aiff"},
              [](AssetSource& source, const std::string& path) -> Shared<HostObject> {
                return FromBytes(source.Read(path), path);
              });
  c.Property<&AudioClip::length>("length");
  c.Property<&AudioClip::channels>("channels");
  c.Property<&AudioClip::frequency>("frequency");
}

}  // namespace Engine
