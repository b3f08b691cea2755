#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace Engine::UI {

/// One of the few objects with which a `VirtualScrollView` shows its many items.
class ScrollCell : public ScriptComponent {
 public:
  /// Of the item that it shows; -1 before the first.
  int Index = -1;

  /// Its place along the view, from 0 to 1. Putting itself there is up to the cell.
  virtual void UpdatePosition(float position) = 0;

  static void Declare(Class<ScrollCell>& c);
};

/// Shows the items around a scroll position with a pool of cells, which it reuses as they leave
/// the view. A frame's cost does not depend on the number of items. `ScrollViewOf` adds the items.
class VirtualScrollView : public ScriptComponent {
 public:
  /// An object with a `ScrollCell`; the copies go under `cell_container`, or else under the view.
  Ref<SceneObject> cell_template;
  /// Where the cells go; none puts them under the view itself.
  Ref<Transform> cell_container;
  /// From one cell's place to the next; taken as from 0.01 to 1.
  float cell_spacing = 0.2f;
  /// The place of the item whose index is the scroll position.
  float selection_position = 0.5f;
  /// Whether the items repeat without end in both directions.
  bool loop = false;

  void UpdatePosition(double position);

  /// Gives every visible cell its item and its place again.
  void Refresh() { Layout(true); }

  static void Declare(Class<VirtualScrollView>& c);

 protected:
  /// Runs once, before the first layout.
  virtual void Initialize() {}

 private:
  virtual int item_count() const = 0;
  /// What the view shares with its cells.
  virtual Shared<HostObject> shared_context() const = 0;
  virtual void Adopt(ScrollCell& cell) = 0;
  virtual void ShowItem(ScrollCell& cell) = 0;

  void Layout(bool refresh);
  Ref<ScrollCell> NewCell();
  void Place(size_t slot, int index, float place, uint64_t layout);

  struct Slot {
    Ref<ScrollCell> cell;
    bool needs_item = true;
  };

  std::vector<Slot> pool_;
  double position_ = 0;
  bool initialized_ = false;
  uint64_t layouts_ = 0;
};

}  // namespace Engine::UI
