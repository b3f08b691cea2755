#pragma once

#include <bitset>
#include <initializer_list>

#include "platform/ui/events/event_data.h"

namespace Engine::UI {

/// The kinds up to `kScroll` come with `PointerEventData`.
enum class EventKind {
  kPointerEnter,
  kPointerExit,
  kPointerDown,
  kPointerUp,
  kPointerClick,
  /// A press that may become a drag of this element.
  kPrepareDrag,
  kBeginDrag,
  kDrag,
  kEndDrag,
  kDrop,
  kScroll,
  kSelect,
  kDeselect,
  kNavigate,
  kSubmit,
  kCancel,
};
void Declare(Enum<EventKind>& e);

/// What a component inherits in order to get events of its UI element. It names the kinds that it
/// takes; an event that nothing on an element takes goes to the nearest ancestor that does.
class EventHandler {
 public:
  virtual ~EventHandler() = default;

  bool Takes(EventKind kind) const { return kinds_[static_cast<size_t>(kind)]; }

  /// Calls the member below that belongs to `kind`.
  void Handle(EventKind kind, EventData& data);

  virtual void OnPointerEnter(PointerEventData& data) { OnEvent(EventKind::kPointerEnter, data); }
  virtual void OnPointerExit(PointerEventData& data) { OnEvent(EventKind::kPointerExit, data); }
  virtual void OnPointerDown(PointerEventData& data) { OnEvent(EventKind::kPointerDown, data); }
  virtual void OnPointerUp(PointerEventData& data) { OnEvent(EventKind::kPointerUp, data); }
  virtual void OnPointerClick(PointerEventData& data) { OnEvent(EventKind::kPointerClick, data); }
  virtual void OnPrepareDrag(PointerEventData& data) { OnEvent(EventKind::kPrepareDrag, data); }
  virtual void OnBeginDrag(PointerEventData& data) { OnEvent(EventKind::kBeginDrag, data); }
  virtual void OnDrag(PointerEventData& data) { OnEvent(EventKind::kDrag, data); }
  virtual void OnEndDrag(PointerEventData& data) { OnEvent(EventKind::kEndDrag, data); }
  virtual void OnDrop(PointerEventData& data) { OnEvent(EventKind::kDrop, data); }
  virtual void OnScroll(PointerEventData& data) { OnEvent(EventKind::kScroll, data); }
  virtual void OnSelect(EventData& data) { OnEvent(EventKind::kSelect, data); }
  virtual void OnDeselect(EventData& data) { OnEvent(EventKind::kDeselect, data); }
  virtual void OnNavigate(EventData& data) { OnEvent(EventKind::kNavigate, data); }
  virtual void OnSubmit(EventData& data) { OnEvent(EventKind::kSubmit, data); }
  virtual void OnCancel(EventData& data) { OnEvent(EventKind::kCancel, data); }

 protected:
  explicit EventHandler(std::initializer_list<EventKind> kinds) { Take(kinds); }

  void Take(std::initializer_list<EventKind> kinds);
  void TakeAll() { kinds_.set(); }

  /// Gets the events whose own member is not overridden.
  virtual void OnEvent(EventKind, EventData&) {}

 private:
  std::bitset<static_cast<size_t>(EventKind::kCancel) + 1> kinds_;
};

}  // namespace Engine::UI
