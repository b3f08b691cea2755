/*
 * Times a canvas rebuild in which nothing changed, a list that keeps scrolling, and MixText
 * working through its mark-up. Each function returns a loop that starts its own TestApp and builds
 * its content before the clock starts. The pairs run the same loop at a large and a small size, so
 * the limits bound how cost grows with size and not the time itself.
 */
#include "comparison.h"
#include "platform/ui/canvas_system.h"
#include "platform/ui/graphics/image.h"
#include "support/test_app.h"
#include "ui/scroll/my_scroll_view.h"
#include "ui/text/mix_text.h"

namespace Tessark {
namespace {

using Bench::Compare;

/// The canvas's share of a frame in which nothing changed, per image.
Bench::Loop StillCanvas(int images) {
  return [images](benchmark::State& state) {
    TestApp app;
    app.StartEngine();
    const Ref<SceneObject> canvas = app.Spawn(R"({"components": [{"type": "Engine.UI.Canvas"}]})");
    for (int i = 0; i < images; ++i) {
      UI::RectTransform::NewChild(*canvas, "Image").object().AddComponent<UI::Image>();
    }
    // The first rebuild takes on the new images, so that the timed ones find nothing changed.
    Use<UI::CanvasSystem>().Rebuild();
    for (auto _ : state) Use<UI::CanvasSystem>().Rebuild();
    state.SetItemsProcessed(state.iterations() * images);
  };
}

/// Frames of a list that keeps scrolling from item to item about its middle.
Bench::Loop ScrollingList(int items) {
  return [items](benchmark::State& state) {
    TestApp app;
    app.StartEngine();
    const Ref<SceneObject> list = app.Spawn(R"({"name": "List", "components": [
      {"type": "Engine.UI.Scroller"},
      {"type": "Tessark.MyScrollView", "need_set_order": true, "cell_template": {"object": "List/Cell"}}],
      "children": [{"name": "Cell", "active": false, "components": [{"type": "Tessark.MyScrollUiItem"}]}]})");
    const Ref<MyScrollView> view = list->GetComponent<MyScrollView>();
    view->UpdateData(std::vector<std::string>(items, "item"));
    view->SelectCellDontNeedAnim(items / 2);
    int frame = 0;
    for (auto _ : state) {
      // The target moves on every ten frames and wraps after 20 items: with 100 items, frames 0 to
      // 9 select 50, frames 10 to 19 select 51, and frame 200 is back at 50.
      view->SelectCell(items / 2 + frame++ / 10 % 20);
      app.RunFrames();
    }
  };
}

/// Per byte of a text made of `piece`.
Bench::Loop Parse(std::string piece, size_t bytes) {
  return [piece, bytes](benchmark::State& state) {
    TestApp app;
    app.StartEngine();
    std::string source;
    while (source.size() < bytes) source += piece;
    const Ref<MixText> text = SceneObject::New("Text")->AddComponent<MixText>();
    text->set_text(source += "\n<m=last>");
    for (auto _ : state) text->Refurbish();
    // Counts the real length, since whole pieces may overshoot `bytes` and a last line is added.
    state.SetItemsProcessed(state.iterations() * std::ssize(source));
  };
}

// The long text is 64 times the short one, so a parse of quadratic cost would come out near 64
// times dearer per byte, far over the limit of 2.
bool CompareParses(const char* what, const std::string& piece) {
  return Compare({fmt::format("ui: MixText, 1 MB of {}, per byte", what), Parse(piece, 1 << 20),
                  "16 KB", Parse(piece, 1 << 14), 2});
}

const bool kAdded = Compare({"ui: still canvas of 100,000 images, per image", StillCanvas(100'000),
                             "1,000 images", StillCanvas(1000), 3}) &&
                    Compare({"ui: MyScrollView, frame with 100,000 items", ScrollingList(100'000),
                             "100 items", ScrollingList(100), 1.2}) &&
                    CompareParses("tags", "Some <color=red>words</color> and 文字 <m=7> ") &&
                    CompareParses("open mark-up", "<color=<size=");

}  // namespace
}  // namespace Tessark
