#pragma once

#include <string>

#include "platform/animation/animator.h"
#include "platform/scroll_view/scroll_view_of.h"
#include "platform/ui/controls/button.h"
#include "ui/scroll/context.h"

namespace Tessark {

class MyScrollView;

/// A cell of a `MyScrollView`. It reports to the view, and scrubs an animation by its position.
class MyScrollUiItem : public UI::ScrollCellOf<std::string, Context> {
 public:
  /// A template in a file of its own cannot name it; it is then the view above the cell.
  Ref<MyScrollView> my_scroll_view;
  Ref<UI::Button> button;
  Ref<Animator> animator;
  std::string anim_str = "scroll";
  /// The cell's position along the view, as the view last placed it: 0 … 1 from one end to the
  /// other.
  float currentPosition = 0;

  void UpdateContent(std::string item) override;
  void UpdatePosition(float position) override;

  static void Declare(Class<MyScrollUiItem>& c);

 private:
  void OnEnable() override { UpdatePosition(currentPosition); }
  void OnStart() override;

  MyScrollView& View();
  void Scrub();

  /// The hash of `anim_str`; 0 until the cell starts.
  int Scroll = 0;
};

/// Orders cells by their position, the highest first.
struct MyScrollUiItemComparper {
  static int Compare(const MyScrollUiItem& a, const MyScrollUiItem& b) {
    return (a.currentPosition < b.currentPosition) - (a.currentPosition > b.currentPosition);
  }

  bool operator()(Ref<MyScrollUiItem> a, Ref<MyScrollUiItem> b) const {
    return Compare(*a, *b) < 0;
  }
};

}  // namespace Tessark
