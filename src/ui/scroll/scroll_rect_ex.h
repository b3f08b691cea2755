#pragma once

#include <optional>

#include "core/engine.h"
#include "platform/ui/controls/scroll_rect.h"

namespace Tessark {

/// The authored links of the `ScrollRectEx` on the same object.
class ScrollViewExParam : public ScriptComponent {
 public:
  /// The objects whose scroll rects scroll along with this one; may be nil.
  std::optional<Array<Ref<SceneObject>>> scroll_together_array;

  static void Declare(Class<ScrollViewExParam>& c);
};

/// A scroll rect that passes its drags on to others. However they are linked, each gets an event
/// once.
class ScrollRectEx : public UI::ScrollRect {
 public:
  /// The objects whose scroll rects get its drags too; may be nil.
  std::optional<Array<Ref<SceneObject>>> scroll_together_array;

  /// These handle the drag, and pass it on to each linked scroll rect once.
  void OnBeginDrag(UI::PointerEventData& data) override;
  void OnDrag(UI::PointerEventData& data) override;
  void OnEndDrag(UI::PointerEventData& data) override;

  /// Stores the object in the array of the `ScrollViewExParam`, and takes that array.
  void SetScrollTogetherArrayItem(int index, Ref<SceneObject> object);

  static void Declare(Class<ScrollRectEx>& c);

 private:
  void OnStart() override;

  void PassOn(UI::EventKind kind, UI::PointerEventData& data);

  Ref<ScrollViewExParam> ex_param_comp;
};

}  // namespace Tessark
