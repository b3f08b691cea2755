// The utility library's scene switches.

#include "core/boot/game_mgr.h"
#include "core/util/attacht_info.h"
#include "core/util/util.h"
#include "platform/base/text.h"
#include "platform/render/camera.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/text/text.h"
#include "platform/virtual_camera/virtual_camera.h"

namespace Tessark {
namespace {

bool Matches(AttachtInfo& info, std::string_view filter_entry) {
  const std::vector<std::string_view> parts = Split(filter_entry, '=');
  const AttachtInfo::Text value = info.GetValue(std::string(parts[0]));
  return value && (parts.size() == 1 || parts[1].empty() || parts[1] == *value);
}

}  // namespace

void Util::TranslateUI(SceneObject& obj) {
  const Dictionary<std::string, std::string> translation = GameMgr::instance->translation;
  for (const Ref<UI::Text> label : obj.GetComponentsInChildren<UI::Text>(true)) {
    if (const std::string* translated = translation.Find(label->text()))
      label->set_text(*translated);
  }
}

bool Util::IsRayByType(int value) {
  return std::ranges::any_of(UI::EventSystem::RaycastAll(Input::mouse_position()),
                             [value](Ref<SceneObject> hit) { return hit->layer() == value; });
}

std::vector<Ref<AttachtInfo>> Util::GetAttachtInfoInChildren(SceneObject& g, std::string_view str,
                                                             bool recursion) {
  const std::vector<std::string_view> filter = Split(str, ',');
  std::vector<Ref<AttachtInfo>> found = g.GetComponentsInChildren<AttachtInfo>(recursion);
  std::erase_if(found, [&](Ref<AttachtInfo> info) {
    return std::ranges::none_of(filter, std::bind_front(Matches, std::ref(*info)));
  });
  return found;
}

void Util::SetGameObjAllLayer(SceneObject& g, int layer) {
  g.ForEachInTree(true, [layer](SceneObject& object) { object.set_layer(layer); });
}

void Util::SetCameraLayerCullDistances(Camera& cam, int layer, float distance) {
  std::array<float, Camera::kLayerCount> distances{};
  distances[CheckIndex(layer, distances.size())] = distance;
  cam.layer_cull_distances = distances;
}

void Util::DeclareScene(Class<Util>& c) {
  c.Method<&Util::TranslateUI>("TranslateUI");
  /// Whether a UI element of the UI layer lies under the pointer.
  c.Static("IsRayUI", [] { return IsRayByType(kUiLayer); });
  c.Method<&Util::IsRayByType>("IsRayByType");
  c.Method<&Util::GetAttachtInfoInChildren>("GetAttachtInfoInChildren");
  c.Method<&Util::SetGameObjAllLayer>("SetGameObjAllLayer");
  c.Method<&Util::SetCameraLayerCullDistances>("SetCameraLayerCullDistances");
  /// The transposer beside a virtual camera, or nil.
  c.Static("GetVircamTransposer",
           [](VirtualCamera& v) { return v.object().GetComponent<Transposer>(); });
  /// The composer beside a virtual camera, or nil.
  c.Static("GetVircamComposer",
           [](VirtualCamera& v) { return v.object().GetComponent<Composer>(); });
}

}  // namespace Tessark
