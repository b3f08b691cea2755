/*
 * Keeps a tree of groups whose volume and pitch combine from each group up to its root. Children
 * are owned from above and know their parent through a weak link, which `set_children` sets and
 * the totals follow. Lookup by path and by exposed name share one walk over the tree, and setting
 * an exposed value writes to the group's own field, so the next total includes it.
 */
#include "platform/audio/audio_mixer.h"

#include "platform/reflect/list.h"

namespace Engine {
namespace {

constexpr float kSilentDecibels = -80;

using Groups = std::vector<Shared<MixerGroup>>;

// Each path is enclosed in slashes, which makes a plain substring search match whole names.
// "/Effects/" is found in "/Master/Effects/" and "/Master/Effects/Steps/", but not in
// "/Master/EffectsLoud/". A group is added before its children are visited.
void Collect(const Groups& groups, const std::string& above, const std::string& wanted,
             Groups& found) {
  for (const Shared<MixerGroup>& group : groups) {
    const std::string path = above + group->name() + "/";
    if (path.find(wanted) != path.npos) found.push_back(group);
    Collect(group->children(), path, wanted, found);
  }
}

}  // namespace

void MixerGroup::set_children(std::vector<Shared<MixerGroup>> children) {
  for (const Shared<MixerGroup>& child : children) {
    if (!child->parent_.expired()) throw Error("the group {} has a parent already", child->name());
    // The link is weak because the parent already owns the child; two owning links would keep both
    // alive forever.
    child->parent_ = Share(*this);
  }
  children_ = std::move(children);
}

float MixerGroup::TotalGain() const {
  const auto parent = parent_.lock();
  // Twenty decibels are a factor of ten: -20 gives 0.1, and below a parent that is also at -20 the
  // total is 0.01. At the silent limit the factor is exactly 0 rather than 0.0001.
  const float gain = volume > kSilentDecibels ? std::pow(10.0f, volume / 20) : 0;
  return parent ? gain * parent->TotalGain() : gain;
}

float MixerGroup::TotalPitch() const {
  const auto parent = parent_.lock();
  return parent ? pitch * parent->TotalPitch() : pitch;
}

void MixerGroup::Declare(Class<MixerGroup>& c) {
  c.Name("Engine.MixerGroup").Base<Asset>();
  c.Field<&MixerGroup::volume>("volume");
  c.Field<&MixerGroup::pitch>("pitch");
  c.Field<&MixerGroup::exposed_volume>("exposed_volume", kAuthored);
  c.Field<&MixerGroup::exposed_pitch>("exposed_pitch", kAuthored);
  c.Property<&MixerGroup::children, &MixerGroup::set_children>("children", kAuthored);
}

Groups AudioMixer::FindGroups(const std::string& path) const {
  Groups found;
  // An empty path becomes a single slash, which every path contains, so all groups are found.
  Collect(groups, "/", path.empty() ? "/" : "/" + path + "/", found);
  return found;
}

float* AudioMixer::FindExposed(const std::string& name) const {
  // Values that are not exposed have an empty name, and would otherwise match here.
  if (name.empty()) return nullptr;
  for (const Shared<MixerGroup>& group : FindGroups("")) {
    // The pointer leads into the group, so it is valid only while the group lives; callers use it
    // at once. If a name occurs twice, the first in tree order wins, volume before pitch.
    if (group->exposed_volume == name) return &group->volume;
    if (group->exposed_pitch == name) return &group->pitch;
  }
  return nullptr;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
  float* exposed = FindExposed(name);
  if (exposed) *exposed = value;
  return exposed != nullptr;
}

std::optional<float> AudioMixer::GetFloat(const std::string& name) const {
  const float* exposed = FindExposed(name);
  return exposed ? std::optional(*exposed) : std::nullopt;
}

void AudioMixer::Declare(Class<AudioMixer>& c) {
  c.Name("Engine.AudioMixer").Base<Asset>();
  c.Field<&AudioMixer::groups>("groups", kAuthored);
  c.Method<&AudioMixer::FindGroups>("FindGroups");
  c.Method<&AudioMixer::SetFloat>("SetFloat");
  c.Method<&AudioMixer::GetFloat>("GetFloat");
}

}  // namespace Engine
