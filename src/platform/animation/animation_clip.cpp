/*
 * Turns authored tracks of keys into one curve per number, and samples them by track and time.
 * `set_tracks` checks the keys and builds the curves, and `Sample` reads only those curves, so the
 * two lists must stay in the same order.
 */
#include "platform/animation/animation_clip.h"

#include "platform/reflect/list.h"

namespace Engine {
namespace {

Shared<Curve> CurveOfColumn(const ClipTrack& track, size_t column) {
  std::vector<CurveKey> keys;
  for (const std::vector<float>& row : track.keys) {
    CurveKey key{row[0], row[column]};
    if (track.linear && !keys.empty() && key.time > keys.back().time) {
      CurveKey& last = keys.back();
      // Both ends of a piece get the slope of the line between them: from 1 at time 0 to 5 at time
      // 2 it is 2. Keys at the same time are left out, since the division would be by zero.
      key.in_slope = last.out_slope = (key.value - last.value) / (key.time - last.time);
    }
    keys.push_back(key);
  }
  return Make<Curve>(std::move(keys));
}

std::vector<Shared<Curve>> CurvesOf(const ClipTrack& track) {
  const size_t width = track.keys.empty() ? 0 : track.keys.front().size();
  const auto fits = [width](const std::vector<float>& row) { return row.size() == width; };
  // The width includes the time, hence 2 to 5. A track without keys has width 0 and is refused, so
  // each track that passes has at least one curve with a key.
  if (width < 2 || width > 5 || !std::ranges::all_of(track.keys, fits)) {
    throw Error("the keys of {} must each be a time and the same one to four numbers", track.field);
  }
  std::vector<Shared<Curve>> curves;
  for (size_t column = 1; column < width; ++column) curves.push_back(CurveOfColumn(track, column));
  return curves;
}

}  // namespace

void ClipTrack::Declare(Class<ClipTrack>& c) {
  c.Name("Engine.ClipTrack").WithoutClassTable();
  c.Field<&ClipTrack::path>("path");
  c.Field<&ClipTrack::field>("field");
  c.Field<&ClipTrack::keys>("keys");
  c.Field<&ClipTrack::component>("component");
  c.Field<&ClipTrack::linear>("linear");
}

void ClipEvent::Declare(Class<ClipEvent>& c) {
  c.Name("Engine.ClipEvent").WithoutClassTable();
  c.Field<&ClipEvent::time>("time");
  c.Field<&ClipEvent::message>("message");
  c.Field<&ClipEvent::text>("text");
}

void AnimationClip::set_tracks(std::vector<ClipTrack> tracks) {
  std::vector<std::vector<Shared<Curve>>> curves;
  float last_key_time = 0;
  for (const ClipTrack& track : tracks) {
    curves.push_back(CurvesOf(track));
    // All curves of a track have the same times, so the first one stands for them all.
    last_key_time = std::max(last_key_time, curves.back().front()->keys().back().time);
  }
  // The members change only after every track has passed, so a track that throws leaves the clip
  // as it was.
  tracks_ = std::move(tracks);
  curves_ = std::move(curves);
  last_key_time_ = last_key_time;
}

void AnimationClip::set_length(float seconds) {
  // Written as a negation so that NaN is refused too. A length of 0 is allowed and brings back the
  // time of the last key.
  if (!(seconds >= 0 && std::isfinite(seconds))) throw Error("{} is no length of a clip", seconds);
  length_ = seconds;
}

Vector4 AnimationClip::Sample(size_t track, float time) const {
  // A track of one number v gives (v, 0, 0, 1).
  Vector4 numbers(0, 0, 0, 1);
  int column = 0;
  for (const Shared<Curve>& curve : curves_.at(track)) numbers[column++] = curve->Evaluate(time);
  return numbers;
}

void AnimationClip::Declare(Class<AnimationClip>& c) {
  c.Name("Engine.AnimationClip").Base<Asset>();
  c.Field<&AnimationClip::loop>("loop");
  c.Property<&AnimationClip::length, &AnimationClip::set_length>("length");
  c.Property<&AnimationClip::tracks, &AnimationClip::set_tracks>("tracks", kAuthored);
  c.Field<&AnimationClip::events>("events", kAuthored);
}

}  // namespace Engine
