/*
 * Plays clips through OpenAL, with one device buffer per clip and one device source per voice. The
 * first request for a buffer opens the device; later ones reuse the clip's buffer until the clip
 * is gone. Zero stands for "nothing" throughout: without a device or samples the buffer is 0, the
 * voice then has no source, and its other methods do nothing.
 */
#include "platform/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/base/log.h"

namespace Engine {

struct AudioOutput::Device {
  // The context is declared after the device that it belongs to, and so is destroyed before it.
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{alcOpenDevice(nullptr),
                                                               alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{
      device ? alcCreateContext(device.get(), nullptr) : nullptr, alcDestroyContext};

  Device() {
    if (!context) {
      Log::Info("There is no sound device; the app is silent");
      return;
    }
    alcMakeContextCurrent(context.get());
    // Sources work out their own loudness, so that it is known without a device too.
    alDistanceModel(AL_NONE);
  }

  // Runs before the members are destroyed, so that the context is no longer current when it goes.
  ~Device() { alcMakeContextCurrent(nullptr); }
};

AudioOutput::AudioOutput() {
  World::Current().Schedule(Phase::kDestruction, [this] { DropUnusedBuffers(); });
  World::Current().pause_changed.Add([this](bool paused) {
    if (!device_ || !device_->context) return;
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_->device.get());
  });
}

AudioOutput::~AudioOutput() {
  // The device is a member and still open here; its context must be current for the buffers to be
  // deleted.
  for (const Buffer& buffer : buffers_) alDeleteBuffers(1, &buffer.id);
}

unsigned AudioOutput::BufferOf(AudioClip& clip) {
  if (!device_) device_ = std::make_unique<Device>();
  if (!device_->context || clip.samples().empty()) return 0;
  for (const Buffer& buffer : buffers_) {
    // Locking the weak pointer means that an expired entry cannot match a new clip that happens to
    // have the same address.
    if (buffer.clip.lock().get() == &clip) return buffer.id;
  }
  ALuint id = 0;
  alGenBuffers(1, &id);
  alBufferData(id, clip.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
               clip.samples().data(), static_cast<ALsizei>(std::span(clip.samples()).size_bytes()),
               clip.frequency());
  buffers_.push_back({Share(clip), id});
  return id;
}

// A voice shares ownership of its clip and deletes its source before letting go of it. A buffer
// whose clip has expired is therefore no longer in use by a voice, which matters because OpenAL
// refuses to delete one that is.
void AudioOutput::DropUnusedBuffers() {
  std::erase_if(buffers_, [](const Buffer& buffer) {
    const bool unused = buffer.clip.expired();
    if (unused) alDeleteBuffers(1, &buffer.id);
    return unused;
  });
}

Voice::Voice(AudioClip& clip, float start_seconds, const VoiceSettings& settings)
    : clip_(Share(clip)) {
  const ALuint buffer = Use<AudioOutput>().BufferOf(clip);
  // This also fails when all of the device's voices are taken; the sound then passes unheard.
  if (buffer) alGenSources(1, &source_);
  if (!source_) return;
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(source_, AL_SEC_OFFSET, start_seconds);
  // Applied before playing starts, so that the first moments already have the right loudness and
  // place.
  Adjust(settings);
  alSourcePlay(source_);
}

Voice::~Voice() {
  if (source_) alDeleteSources(1, &source_);
}

void Voice::Adjust(const VoiceSettings& settings) {
  if (!source_) return;
  alSourcef(source_, AL_GAIN, settings.gain);
  alSourcef(source_, AL_PITCH, settings.pitch);
  alSourcei(source_, AL_LOOPING, settings.loop);
  // The library's space is right-handed.
  const Vector3& from = settings.direction;
  alSource3f(source_, AL_POSITION, from.x, from.y, -from.z);
}

bool Voice::IsSounding() const {
  // Without a source this value stands, and the answer is false.
  ALint state = AL_STOPPED;
  if (source_) alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace Engine
