/*
 * Shows a long row of items with a small pool of cells. UpdatePosition and Refresh both lead to
 * Layout, which finds the first visible index, grows the pool if needed and passes each index to
 * Place. Place makes a missing cell, gives it its item if that is due, and then its position.
 * Callbacks can start a nested layout, which the layouts_ counter reveals to the outer one so that
 * it stops.
 */
#include "platform/scroll_view/virtual_scroll_view.h"

#include "platform/base/guard.h"

namespace Engine::UI {
namespace {

// Keeps the divisions by the spacing away from zero and the pool to about a hundred cells.
constexpr float kLeastSpacing = 0.01f;
/// Keeps a cell that rests exactly on an edge of the view inside it.
constexpr double kSlack = 1e-4;

// The second remainder brings negatives into range: -1 of 5 gives 4. The count must be above zero.
int64_t Wrap(int64_t index, int64_t count) { return (index % count + count) % count; }

}  // namespace

void ScrollCell::Declare(Class<ScrollCell>& c) {
  c.Name("Engine.UI.ScrollCell").Base<ScriptComponent>();
  c.Property("Index", [](ScrollCell& self) { return self.Index; });
}

void VirtualScrollView::UpdatePosition(double position) {
  position_ = position;
  Layout(false);
}

void VirtualScrollView::Layout(bool refresh) {
  const Nesting nesting;
  if (!initialized_) Initialize();
  initialized_ = true;
  const double spacing = std::max(Clamp01(cell_spacing), kLeastSpacing);
  // With spacing 0.2, selection place 0.5 and position 10, the view starts at 7.5. Index 8 then
  // lies at 0.1, index 10 at 0.5 and index 13 at 1.1, which is hidden.
  const double at_start = position_ - Clamp01(selection_position) / spacing;
  const auto first = ToInt<int64_t>(std::ceil(at_start - kSlack));
  // One cell more than the spacings that fit, as both edges can hold a cell: spacing 0.2 needs
  // six. The pool never shrinks.
  pool_.resize(std::max(pool_.size(), ToInt<size_t>(1 / spacing + 2 * kSlack) + 1));
  for (Slot& slot : pool_) slot.needs_item |= refresh;

  // A cell's callback may cause another layout, which then does what is left of this one.
  const uint64_t layout = ++layouts_;
  const int64_t slots = std::ssize(pool_);
  for (int64_t i = first; i < first + slots && layout == layouts_ && IsAlive(); ++i) {
    const double place = (static_cast<double>(i) - at_start) * spacing;
    const int64_t index = loop && item_count() > 0 ? Wrap(i, item_count()) : i;
    const bool shows = index >= 0 && index < item_count() && place <= 1 + kSlack * spacing;
    // The slot follows from the unwrapped index, so a cell keeps its item while scrolling. With
    // six slots, moving from 8 to 9 only hands slot 2 from index 8 to 14.
    Place(Wrap(i, slots), shows ? static_cast<int>(index) : -1, Clamp01(static_cast<float>(place)),
          layout);
  }
}

Ref<ScrollCell> VirtualScrollView::NewCell() {
  if (!cell_template || !cell_template->FindComponent<ScrollCell>()) {
    throw Error("the scroll view {} has no template with a cell", name());
  }
  const Ref<SceneObject> copy =
      cell_template->Instantiate(cell_container ? cell_container : &transform());
  const Ref<ScrollCell> cell = copy->GetComponent<ScrollCell>();
  Adopt(*cell);
  return cell;
}

void VirtualScrollView::Place(size_t slot, int index, float place, uint64_t layout) {
  if (!pool_[slot].cell && index >= 0) {
    const Ref<ScrollCell> made = NewCell();
    pool_[slot] = {made};
  }
  // Holds its own reference, because a nested layout may resize pool_ during the callbacks below.
  const Ref<ScrollCell> cell = pool_[slot].cell;
  if (!cell) return;
  if (index < 0) return cell->object().SetActive(false);

  const auto is_current = [&] { return cell && layout == layouts_; };
  // Index must be set before ShowItem, which reads it in ScrollViewOf. The need is stored in the
  // slot before SetActive, so a nested layout started there still finds it.
  pool_[slot].needs_item |= std::exchange(cell->Index, index) != index || !cell->object().active();
  cell->object().SetActive(true);
  if (is_current() && std::exchange(pool_[slot].needs_item, false)) ShowItem(*cell);
  if (is_current()) cell->UpdatePosition(place);
}

void VirtualScrollView::Declare(Class<VirtualScrollView>& c) {
  using T = VirtualScrollView;
  c.Name("Engine.UI.VirtualScrollView").Base<ScriptComponent>();
  c.Field<&T::cell_template>("cell_template");
  c.Field<&T::cell_container>("cell_container");
  c.Field<&T::cell_spacing>("cell_spacing");
  c.Field<&T::selection_position>("selection_position");
  c.Field<&T::loop>("loop");
  c.Property<&T::shared_context>("context");
  c.Method<&T::Refresh>("Refresh");
}

}  // namespace Engine::UI
