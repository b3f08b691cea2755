/*
 * Poses the virtual cameras and hands the winner's view to the main camera. While enabled, each
 * one is in the list of the `Director` service, which steps them in late update and then copies
 * the live one's pose and field of view. A step first moves the object through its `Transposer`
 * and then turns it through its `Composer`, so the aim is taken from the new position.
 */
#include "platform/virtual_camera/virtual_camera.h"

#include "platform/base/guard.h"
#include "platform/reflect/list.h"
#include "platform/render/camera.h"
#include "platform/system/time.h"

namespace Engine {
namespace {

struct Director : Service {
  List<Ref<VirtualCamera>> running;

  Director() {
    World::Current().Schedule(Phase::kLateUpdate, [this] { Direct(); });
  }

  void Direct() const {
    Ref<VirtualCamera> live;
    for (const Ref<VirtualCamera> each : running) {
      // Cameras that do not win are stepped too, so their poses keep up and there is no old lag to
      // make up when one becomes live.
      Guard([&] { each->Step(Time::delta_time()); });
      // The `>=` gives a tie to the later entry: with priorities 10, 20 and 20, the third is live.
      if (!live || each->priority >= live->priority) live = each;
    }
    const Ref<Camera> camera = live ? Camera::main() : nullptr;
    if (!camera) return;
    camera->transform().set_position(live->transform().position());
    camera->transform().set_rotation(live->transform().rotation());
    camera->field_of_view = live->field_of_view;
  }
};

/// The share of its lag that a damped value makes up in `seconds`.
float CatchUp(float damping, float seconds) {
  // After `damping` seconds a hundredth of the lag is left. With a damping of 1, a step of 0.5 s
  // leaves 0.01^0.5 = 0.1 and so returns 0.9; two steps of 0.25 s leave the same, so the frame
  // rate does not matter. Zero would be a divisor, hence the full share.
  return damping > 0 ? 1 - std::pow(0.01f, seconds / damping) : 1;
}

}  // namespace

void VirtualCamera::OnEnable() {
  placed_ = false;
  Use<Director>().running.Add(this);
}

void VirtualCamera::OnDisable() { Use<Director>().running.Remove(this); }

void VirtualCamera::Step(float seconds) {
  // The flag is set even when there is no target yet, so a target assigned after the first step is
  // approached with damping.
  const bool damped = std::exchange(placed_, true);
  Transform& self = transform();
  const auto* body = object().FindComponent<Transposer>();
  if (follow && body && body->enabled()) {
    const Quaternion turn = body->turn_with_target ? follow->rotation() : Quaternion();
    const Vector3 wanted = follow->position() + turn * body->follow_offset;
    self.set_position(Lerp(self.position(), wanted, damped ? CatchUp(body->damping, seconds) : 1));
  }
  const auto* aim = object().FindComponent<Composer>();
  if (look_at && aim && aim->enabled()) {
    const Vector3 point = look_at->position() + look_at->rotation() * aim->tracked_offset;
    const Quaternion wanted = LookRotation(point - self.position());
    self.set_rotation(Slerp(self.rotation(), wanted, damped ? CatchUp(aim->damping, seconds) : 1));
  }
}

void VirtualCamera::Declare(Class<VirtualCamera>& c) {
  c.Name("Engine.VirtualCamera").Base<ScriptComponent>();
  c.Field<&VirtualCamera::priority>("priority");
  c.Field<&VirtualCamera::field_of_view>("field_of_view");
  c.Field<&VirtualCamera::follow>("follow");
  c.Field<&VirtualCamera::look_at>("look_at");
}

void Transposer::Declare(Class<Transposer>& c) {
  c.Name("Engine.Transposer").Base<ScriptComponent>();
  c.Field<&Transposer::follow_offset>("follow_offset");
  c.Field<&Transposer::turn_with_target>("turn_with_target");
  c.Field<&Transposer::damping>("damping");
}

void Composer::Declare(Class<Composer>& c) {
  c.Name("Engine.Composer").Base<ScriptComponent>();
  c.Field<&Composer::tracked_offset>("tracked_offset");
  c.Field<&Composer::damping>("damping");
}

}  // namespace Engine
