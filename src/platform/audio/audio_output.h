#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/transform.h"
#include "platform/system/world.h"

namespace Engine {

/// The sound device, which is opened when the first voice starts. Without one all is silent.
class AudioOutput : public Service {
 public:
  /// The ear; without one it is at the origin.
  Ref<Transform> listener;

  AudioOutput();
  ~AudioOutput() override;

  /// The device's copy of the clip; 0 without a device.
  unsigned BufferOf(AudioClip& clip);

 private:
  struct Device;
  struct Buffer {
    std::weak_ptr<AudioClip> clip;
    unsigned id;
  };

  void DropUnusedBuffers();

  std::unique_ptr<Device> device_;
  std::vector<Buffer> buffers_;
};

/// How a voice sounds at one moment.
struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  /// From the listener, along its axes; zero for a sound that comes from nowhere.
  Vector3 direction;
};

/// One clip sounding on the device, for as long as this lives.
class Voice {
 public:
  Voice(AudioClip& clip, float start_seconds, const VoiceSettings& settings);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  void Adjust(const VoiceSettings& settings);

  /// Always false without a device.
  bool IsSounding() const;

 private:
  /// Keeps the device's copy too.
  Shared<AudioClip> clip_;
  unsigned source_ = 0;
};

}  // namespace Engine
