#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"

namespace Engine {

/// A decoded mono or stereo sound.
class AudioClip : public Asset {
 public:
  /// Decodes a WAV, Ogg, FLAC, MP3 or AIFF file. Throws an error that begins with `origin`.
  static Shared<AudioClip> FromBytes(std::string_view bytes, const std::string& origin);

  /// The channels take turns.
  const std::vector<int16_t>& samples() const { return samples_; }
  /// How many channels each frame of samples has: 1 for mono, 2 for stereo.
  int channels() const { return channels_; }
  /// How many frames of samples play each second.
  int frequency() const { return frequency_; }
  /// In seconds.
  float length() const;

  static void Declare(Class<AudioClip>& c);

 private:
  void OnDestroy() override { samples_ = std::vector<int16_t>(); }

  std::vector<int16_t> samples_;
  int channels_ = 1;
  int frequency_ = 44100;
};

}  // namespace Engine
