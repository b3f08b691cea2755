/*
 * Runs a clip against a clock of its own and keeps a device voice in line with it. `Play` notes
 * the clip and leaves the rest to `Resume`, which makes a voice at the current time and joins the
 * roster for the frame's `Step`. Pausing drops only the voice, so the clip and the time remain for
 * `Resume`; `Stop` clears all three.
 */
#include "platform/audio/audio_source.h"

#include "platform/scene/phase_roster.h"
#include "platform/system/time.h"

namespace Engine {
namespace {

using Sounding = PhaseRoster<AudioSource, Phase::kSimulation>;

constexpr float kMaxPitch = 10;

}  // namespace

void AudioSource::Play() {
  Stop();
  if (!IsRunning()) return;
  // Remembered apart from `clip`, so that assigning another clip meanwhile does not change what is
  // playing or paused.
  started_ = clip;
  Resume();
}

void AudioSource::Stop() {
  Sounding::Remove(*this);
  voice_.reset();
  started_ = nullptr;
  time_ = 0;
}

void AudioSource::Resume() {
  if (!started_ || voice_) return;
  voice_.emplace(*started_, time_, Settings());
  Sounding::Add(*this);
}

VoiceSettings AudioSource::Settings() const {
  VoiceSettings settings{mute ? 0 : volume, pitch, loop};
  if (output) {
    settings.gain *= output->TotalGain();
    settings.pitch *= output->TotalPitch();
  }
  if (range > 0) {
    const Ref<Transform> ear = Use<AudioOutput>().listener;
    const Vector3 position = transform().position();
    // Turns the offset into the listener's own axes. Without a listener the position itself is the
    // offset, as if from an unrotated ear at the origin.
    const Vector3 offset = ear ? Inverse(ear->rotation()) * (position - ear->position()) : position;
    // Fades in a straight line: with a range of 10, a sound 4 away keeps 0.6 of its gain.
    settings.gain *= Clamp01(1 - Magnitude(offset) / range);
    settings.direction = Normalized(offset);
  }
  // Limited only after all factors are in, so a group's boost can make up for distance: 2 times
  // 0.6 ends at 1.
  settings.gain = Clamp01(settings.gain);
  settings.pitch = settings.pitch > 0 ? std::min(settings.pitch, kMaxPitch) : 0;
  return settings;
}

void AudioSource::Step() {
  // A paused source has no voice, and its clock stands still. With a voice, `started_` is always
  // set, since `Resume` requires it and `Stop` clears both.
  if (!voice_) return;
  const VoiceSettings settings = Settings();
  voice_->Adjust(settings);
  const float length = started_->length();
  time_ += Time::unscaled_delta_time() * settings.pitch;
  if (time_ < length) return;
  // A loop keeps the overshoot: in a clip of 3 seconds, 3.1 becomes 0.1. Otherwise the clock waits
  // at the end until the voice falls silent. The length is checked first because the remainder by
  // 0 is not a number.
  time_ = loop && length > 0 ? std::fmod(time_, length) : length;
  // The device lags behind the clock, and may finish.
  if (length == 0 || (!loop && !voice_->IsSounding())) Stop();
}

void AudioSource::OnEnable() {
  if (auto_play) Play();
}

void AudioSource::Declare(Class<AudioSource>& c) {
  using T = AudioSource;
  c.Name("Engine.AudioSource").Base<SwitchableComponent>();
  c.Field<&T::clip>("clip");
  c.Field<&T::output>("output");
  c.Field<&T::volume>("volume");
  c.Field<&T::pitch>("pitch");
  c.Field<&T::loop>("loop");
  c.Field<&T::mute>("mute");
  c.Field<&T::auto_play>("auto_play");
  c.Field<&T::range>("range");
  c.Property<&T::is_playing>("is_playing");
  c.Property<&T::time>("time");
  c.Property<&T::heard_volume>("heard_volume");
  c.Method<&T::Play>("Play");
  c.Method<&T::Stop>("Stop");
  c.Method<&T::Pause>("Pause");
  c.Method<&T::Resume>("Resume");
}

}  // namespace Engine
