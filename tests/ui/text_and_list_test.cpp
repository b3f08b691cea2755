#include "support/ui_test.h"

namespace Tessark {
namespace {

class MixTextTest : public UiTest {
 protected:
  void SetUp() override {
    Show(
        R"({"name": "Label", "components": [{"type": "Tessark.MixText", "font_size": 30, "text": "<m=1>"}]})");
    Lua(R"(
      mix = get(Label, Tessark.MixText)
      mix:RegisterCallBack({}, function() hear("placed") end, function(_, tag, param)
        if on_tag then on_tag(tag, param) end
      end)
      function tag(index) return mix:GetTagDataArray()[index] end)");
  }
};

TEST_F(MixTextTest, TagsAreCountedInQuadsAndOnlyAChangedTextIsParsed) {
  Lua(R"(
    mix.text = ""; mix:Refurbish(); same(mix.text, "<m=1>")
    mix.text = "<color=red>ab</color><m=7>c d\n😀<m=a\nb>"
    same(mix.text, "<color=red>ab</color><quad Size=30 Width=1>c d\n😀<quad Size=30 Width=1>")
    same(tag(0)._startIndex, 2); same(tag(1)._startIndex, 7); same(tag(1).param_str, "a\nb")
    mix.text = "<m=>"; same(mix:GetTagDataArray().Length, 0)
    mix.text = ""; same(mix.text, "")
    same(Tessark.MixText.ReplaceRichText("<size=3><b>a</b></size> <size=x><color=\nb>"), "a<size=x><color=b>")
    same(#Tessark.MixText.ReplaceRichText(("<color="):rep(150000)), 7 * 150000)

    on_tag = function(_, param) if param == "outer" then mix.text = "x<m=inner>" end end
    mix.text = "<m=outer><m=more>"
    same(mix:GetTagDataArray().Length, 1); same(tag(0).param_str, "inner"))");
}

TEST_F(MixTextTest, PicturesAndLinksGetTheirPlacesAndTheScriptsHearOfItOnce) {
  Lua(R"(
    on_tag = function(tag, param)
      if param == "link" then tag.link, tag.PopulateText, tag.Length = "to", "国国国", 3 end
    end
    mix.text = "<m=picture><m=link>\n\n\n<m=cut>")");
  RunFrames(4);
  EXPECT_EQ(TakeHeard(), "placed");
  EXPECT_THAT(PixelAt(-35, 30), IsColor(kBlack));
  Lua(R"(
    assert(tag(0).Valid and not tag(2).Valid); near(tag(0).StartPosition, Vector3(0, 64, 0), 3)
    local lines = tag(1).boundList
    same(lines.Count, 2); near(lines:Get(0).x, 32, 3); assert(lines:Get(1).w < lines:Get(0).y)
    mix.font_size = 10)");
  RunFrames(3);
  EXPECT_EQ(TakeHeard(), "placed");
  Lua("same(tag(0).Size, 10); assert(tag(2).Valid)");
}

TEST_F(MixTextTest, ALinkOfOneBlankCharacterStillGetsItsRectangle) {
  Lua(R"(
    on_tag = function(tag) tag.link, tag.PopulateText, tag.Length = "to", "\227\128\128", 1 end
    mix.text = "<m=wide space>")");
  RunFrames(4);
  EXPECT_EQ(TakeHeard(), "placed");
  Lua("same(tag(0).boundList.Count, 1)");
}

using ListTest = UiTest;

TEST_F(ListTest, ALongListReusesItsCellsSnapsAndKeepsTheSelectionOnTop) {
  Show(R"({"name": "Cell", "active": false, "components": [{"type": "Tessark.MyScrollUiItem"}]},
    {"name": "List", "components": [{"type": "EmptyRaycast"}, {"type": "Engine.UI.Scroller", "inertia": false},
      {"type": "Tessark.MyScrollView", "need_set_order": true, "cell_template": {"object": "Screen/UI/Cell"}}]})");
  Lua(R"(
    view = get(List, Tessark.MyScrollView)
    view:CheckAndSetOrder()
    view:RegisteLorvexEvent(function(cell, item) cell.name = item end, function() end)
    view:OnSelectionChanged(DelegateFactory.EngineEvents_Action(hear))
    local items = {}
    for i = 1, 100000 do items[i] = tostring(i - 1) end
    view:UpdateData(items)
    function order()
      local names = {}
      for i = 0, List.transform.child_count - 1 do
        local cell = List.transform:GetChild(i).object
        if cell.active then names[#names + 1] = cell.name end
      end
      return table.concat(names, " ")
    end
    view:SelectCell(-1); view:SelectCell(100000); view:SelectCellDontNeedAnim(99990))");
  RunFrames();
  Press({40, 0});
  MoveTo({30, 0});
  Release({-14, 0});
  RunSeconds(0.5);
  EXPECT_EQ(TakeHeard(), "99990 99992");
  Lua("view:Refresh(); same(order(), '99990 99991 99994 99993 99992'); "
      "assert(List.transform.child_count <= 6)");
  // The cells have no class table, but what a script reads of them works without an error.
  Lua(R"(
    local nearest, cells = nil, view.myScrollUiItems
    local function off(cell) return math.abs(cell.currentPosition - view.selection_position) end
    for i = 0, cells.Count - 1 do
      local cell = cells:Get(i)
      if not nearest or off(cell) < off(nearest) then nearest = cell end
    end
    same(nearest.object.name, "99992"); same(nearest.Index, 99992); same(nearest.enabled, true)
    fails("does not exist", function() nearest.currentPosition = 0 end)
    fails("unknown member name", function() return nearest.button end)
    same(rawget(Tessark, "MyScrollUiItem"), nil))");
  Lua("Engine.Object.Destroy(List.transform:GetChild(0).object); view:SelectCell(99999); "
      "view:SelectNextCell()");
  RunSeconds(0.5);
  EXPECT_EQ(TakeHeard(), "99999");
  Lua("view:Refresh(); same(order(), '99997 99998 99999')");
}

TEST_F(ListTest, LinkedScrollRectsMoveTogetherEvenInACycle) {
  const auto list = [](const char* name, const char* other, int y) {
    return fmt::format(
        R"({{"name": "{0}", "rect": {{"anchored_position": [0, {2}]}}, "components": [
      {{"type": "EmptyRaycast"}}, {{"type": "ScrollRectEx", "content": {{"object": "Screen/UI/{0}/In{0}"}}}},
      {{"type": "ScrollViewExParam", "scroll_together_array": [null, {{"object": "Screen/UI/{1}"}}]}}],
      "children": [{{"name": "In{0}", "rect": {{"size_delta": [900, 100]}}}}]}})",
        name, other, y);
  };
  Show(list("A", "B", 50) + "," + list("B", "A", -50));
  Press({0, 50});
  MoveTo({10, 50});
  MoveTo({40, 50});
  Lua(R"(
    near(InA.transform.local_position.x, 30, 0.01); near(InB.transform.local_position.x, 30, 0.01)
    local a = get(A, ScrollRectEx)
    assert(not pcall(a.SetScrollTogetherArrayItem, a, 2, B)))");
}

TEST_F(ListTest, ItemsFarOutsideTheViewHaveTheirChildrenSwitchedOff) {
  Show(R"({"name": "List", "components": [{"type": "ScrollRectOptimize"},
      {"type": "Engine.UI.ScrollRect", "vertical": false, "content": {"object": "Screen/UI/List/Content"}}],
    "children": [{"name": "Content", "rect": {"size_delta": [900, 100]}, "children": [
      {"name": "Item", "rect": {"anchored_position": [-60, 0]}, "children": [{"name": "Face"}]},
      {"rect": {"anchored_position": [-60, 0]}, "children": [{"name": "Kept"}],
       "components": [{"type": "Engine.UI.LayoutElement", "ignore_layout": true}]}]}]})");
  Lua("assert(Item.active and Kept.active and not Face.active); Content.transform.local_position = "
      "Vector3(50, 0, 0)");
  RunFrames();
  Lua("assert(Face.active)");
}

}  // namespace
}  // namespace Tessark
