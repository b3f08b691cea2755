/*
 * Mixes the clips that play on one object into a single value for each field that they drive.
 * Advance moves the states on, Accumulate adds each weighted sample to the channel of its field,
 * and Write turns the sums into values and sets them. Values of every kind travel as a Vector4, so
 * that one sum serves them all. Layers share the channels and refer to them by index, so channels
 * are added but not taken out.
 */
#include "platform/animation/clip_blender.h"

#include "platform/base/guard.h"

namespace Engine {
namespace {

// ValueOf undoes this, so both must agree on the order of the parts: a quaternion travels as x, y,
// z, w, though its constructor takes w first.
Vector4 NumbersOf(const Value& value) {
  switch (value.kind()) {
    case ValueKind::kBool:
      return Vector4(value.Get<bool>() ? 1 : 0);
    case ValueKind::kVector2:
      return Vector4(value.Get<Vector2>(), 0, 0);
    case ValueKind::kVector3:
      return Vector4(value.Get<Vector3>(), 0);
    case ValueKind::kVector4:
      return value.Get<Vector4>();
    case ValueKind::kQuaternion: {
      const auto q = value.Get<Quaternion>();
      return {q.x, q.y, q.z, q.w};
    }
    case ValueKind::kColor: {
      const auto color = value.Get<Color>();
      return {color.r, color.g, color.b, color.a};
    }
    // The kinds that are no number do not blend, and `number` says so.
    case ValueKind::kNone:
    case ValueKind::kInteger:
    case ValueKind::kNumber:
    case ValueKind::kRay:
    case ValueKind::kBounds:
    case ValueKind::kText:
    case ValueKind::kObject:
      break;
  }
  return Vector4(static_cast<float>(value.number()));
}

Value ValueOf(const Vector4& v, ValueKind kind) {
  switch (kind) {
    case ValueKind::kBool:
      // A clip at weight 0.5 that switches on a field whose rest is off comes to 0.5, which counts
      // as on.
      return Value(v.x >= 0.5f);
    case ValueKind::kInteger:
      return ToValue(std::round(v.x));
    case ValueKind::kVector2:
      return Value(Vector2(v));
    case ValueKind::kVector3:
      return Value(Vector3(v));
    case ValueKind::kVector4:
      return Value(v);
    case ValueKind::kQuaternion:
      // A weighted sum of different unit quaternions is shorter than 1, and has to be brought back
      // to length to be a rotation.
      return Value(Normalized(Quaternion(v.w, v.x, v.y, v.z)));
    case ValueKind::kColor:
      return Value(Color{v.x, v.y, v.z, v.w});
    case ValueKind::kNone:
    case ValueKind::kNumber:
    case ValueKind::kRay:
    case ValueKind::kBounds:
    case ValueKind::kText:
    case ValueKind::kObject:
      break;
  }
  return ToValue(v.x);
}

/// A rotation and its negative are the same turn, and must not cancel in a blend.
Vector4 Aligned(const Vector4& numbers, const Vector4& sum, const Field& field) {
  return field.type->kind == ValueKind::kQuaternion && Dot(numbers, sum) < 0 ? -numbers : numbers;
}

Object& TargetOf(const ClipTrack& track, SceneObject& root) {
  const Ref<Transform> place =
      track.path.empty() ? &root.transform() : root.transform().Find(track.path);
  if (!place) throw Error("there is no object {}", track.path);
  const Type* type = Types::Find(track.component);
  // A track may drive the object itself, which GetComponent is not asked for.
  if (type == &TypeOf<SceneObject>()) return place->object();
  const Ref<Component> component = type ? place->object().GetComponent(*type) : nullptr;
  if (!component) throw Error("{} has no {}", place->name(), track.component);
  return *component;
}

}  // namespace

ClipState& ClipBlender::Add(std::string name, Shared<AnimationClip> clip) {
  // The old layer takes its list of channel indices with it, while the channels stay, and with
  // them the rest values.
  std::erase_if(layers_, [&](const Layer& layer) { return layer.state->name == name; });
  return *layers_.emplace_back(Layer{Make<ClipState>(std::move(name), std::move(clip))}).state;
}

ClipState* ClipBlender::Find(std::string_view name) const {
  for (const Layer& layer : layers_) {
    if (layer.state->name == name) return layer.state.get();
  }
  return nullptr;
}

void ClipBlender::CrossFade(ClipState& state, float seconds) {
  // The comparison is the target weight: 1 for `state` and 0 for the others.
  for (const Layer& layer : layers_) layer.state->FadeTo(layer.state.get() == &state, seconds);
}

void ClipBlender::Stop() {
  for (const Layer& layer : layers_) {
    layer.state->FadeTo(0, 0);
    layer.state->time = 0;
  }
  // Otherwise the next Write would see a field just let go and put it back to rest.
  for (Channel& channel : channels_) channel.was_driven = false;
}

bool ClipBlender::IsPlaying() const {
  return std::ranges::any_of(layers_, [](const Layer& layer) { return layer.state->is_playing(); });
}

void ClipBlender::Advance(float seconds, SceneObject& root) {
  bool changed = false;
  // By index and on a copy of the pointer: an event may add and replace states.
  for (size_t i = 0; i < layers_.size(); ++i) {
    const Shared<ClipState> state = layers_[i].state;
    // Not a short-circuiting "or", since every state must move on even when an earlier one has
    // changed.
    changed |= state->Advance(seconds, root);
  }
  // The events sent above may have ended the object.
  if (!changed || !root.IsAlive()) return;
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i].state->weight() > 0) Accumulate(layers_[i], root);
  }
  for (Channel& channel : channels_) Write(channel);
}

int ClipBlender::FindChannel(const ClipTrack& track, SceneObject& root) {
  Object& target = TargetOf(track, root);
  const Field* field = target.GetType().FindField(track.field);
  if (!field || !field->set || field->is_static || field->access == kHidden) {
    throw Error("{} has no field {} to set", target.GetType().name, track.field);
  }
  // Tracks of different clips on the same field must meet in one channel, or the last one written
  // would win instead of blending.
  const auto known = std::ranges::find_if(channels_, [&](const Channel& channel) {
    return channel.target.get() == &target && channel.field == field;
  });
  if (known != channels_.end()) return static_cast<int>(known - channels_.begin());
  // The value that the field has now becomes its rest. It is read before the push, so a throw
  // leaves no channel behind.
  channels_.push_back({&target, field, NumbersOf(field->get(&target, nullptr))});
  return static_cast<int>(channels_.size()) - 1;
}

void ClipBlender::Accumulate(Layer& layer, SceneObject& root) {
  const ClipState& state = *layer.state;
  const AnimationClip& clip = *state.clip;
  std::string fault;
  // Goes on from the first track without a channel, so each is looked up once. A failed one gets
  // -1, which keeps the indices in step with the tracks and the error from coming back every
  // frame.
  for (size_t track = layer.channels.size(); track < clip.tracks().size(); ++track) {
    try {
      layer.channels.push_back(FindChannel(clip.tracks()[track], root));
    } catch (const std::exception& failure) {
      layer.channels.push_back(-1);
      fault = failure.what();
    }
  }
  for (size_t track = 0; track < clip.tracks().size(); ++track) {
    if (layer.channels[track] < 0) continue;
    Channel& channel = channels_[layer.channels[track]];
    const Vector4 numbers = clip.Sample(track, state.time);
    channel.sum += Aligned(numbers, channel.sum, *channel.field) * state.weight();
    channel.weight += state.weight();
  }
  // Last, since a log hook may run a script that replaces the layer.
  if (!fault.empty()) Log::Error("{}: clip {}: {}", root.name(), clip.name(), fault);
}

void ClipBlender::Write(Channel& channel) {
  const float weight = std::exchange(channel.weight, 0);
  const Vector4 sum = std::exchange(channel.sum, {});
  // One write after the last clip has let go puts the field back to rest.
  const bool was_driven = std::exchange(channel.was_driven, weight > 0);
  if ((weight == 0 && !was_driven) || !channel.target) return;
  const Field& field = *channel.field;
  // One clip at weight 0.25 that samples 8 over a rest of 4 gives 2 + 4 * 0.75 = 5. Two clips at
  // full weight that sample 2 and 6 give 8 / 2 = 4.
  const Vector4 blend =
      weight < 1 ? sum + Aligned(channel.rest, sum, field) * (1 - weight) : sum / weight;
  const Value value = ValueOf(blend, field.type->kind);
  // When the setter fails the channel loses its target, and the test above skips it from then on.
  if (!Guard([&] { field.set(channel.target.get(), &value); })) channel.target = nullptr;
}

}  // namespace Engine
