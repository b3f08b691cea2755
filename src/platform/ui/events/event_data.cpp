/*
 * Makes event data available to scripts, which can also construct it; the pointer's data extends
 * the general data.
 */
#include "platform/ui/events/event_data.h"

#include "platform/render/camera.h"

namespace Engine::UI {

void EventData::Declare(Class<EventData>& c) {
  c.Name("Engine.UI.EventData").Base<HostObject>();
  c.Constructor<>();
  c.Field<&EventData::direction>("direction", kScripted);
}

void PointerEventData::Declare(Class<PointerEventData>& c) {
  using T = PointerEventData;
  c.Name("Engine.UI.PointerEventData").Base<EventData>();
  c.Constructor<>();
  // These fields live in PointerState, which has no declaration of its own, so a field added there
  // reaches scripts only when it is listed here too.
  c.Field<&T::pointer_id>("pointer_id", kScripted);
  c.Field<&T::position>("position", kScripted);
  c.Field<&T::delta>("delta", kScripted);
  c.Field<&T::press_position>("press_position", kScripted);
  c.Field<&T::scroll_delta>("scroll_delta", kScripted);
  c.Field<&T::dragging>("dragging", kScripted);
  c.Field<&T::hit_object>("hit_object", kScripted);
  c.Field<&T::camera>("camera", kScripted);
}

}  // namespace Engine::UI
