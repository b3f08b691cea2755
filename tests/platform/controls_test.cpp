// The event system and the controls, driven through the input service.

#include "platform/ui/controls/scroll_rect.h"
#include "support/ui_test.h"

namespace Tessark {
namespace {

class ControlsTest : public UiTest {
 protected:
  /// Lets `hear` get what the event reports.
  void Listen(const std::string& event) {
    // The event is a Lua expression pasted into the chunk, so it must name objects that already
    // exist as Lua globals. What `hear` collects is read and emptied by TakeHeard.
    Lua(event + ":AddListener(DelegateFactory.EngineEvents_Action(hear))");
  }

  /// Gives the object a trigger that reports these kinds of event by name.
  void Trace(const std::string& object, const std::string& kinds) {
    // The kinds are separated by spaces. Lua makes a new `kind` for each turn of the loop, so each
    // listener reports its own.
    Lua("local object, kinds = " + object + ", '" + kinds + R"('
      local trigger = add(Engine.UI.EventTrigger, object)
      for kind in kinds:gmatch("%S+") do
        local entry = Engine.UI.EventTriggerEntry()
        entry.kind = Engine.UI.EventKind[kind]
        entry:AddListener(DelegateFactory.EngineEvents_Action(function() hear(kind) end))
        trigger.entries:Add(entry)
      end)");
  }
};

// The content is 500 high with its centre at -200, so its top is at 50, level with the top of the
// list. The item sits 200 above the content's centre and so begins in the middle of the list.
constexpr char kList[] = R"(
  {"name": "List", "components": [{"type": "Engine.UI.Image"},
    {"type": "Engine.UI.ScrollRect", "horizontal": false, "content": {"object": "Screen/UI/List/Content"}}],
   "children": [{"name": "Content", "rect": {"size_delta": [100, 500], "anchored_position": [0, -200]},
     "children": [{"name": "Item", "rect": {"anchored_position": [0, 200]},
                   "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]}]}]})";

TEST_F(ControlsTest, PointerEventsComeInOrderAndRiseToTheAncestorThatTakesThem) {
  Show(R"({"name": "Panel", "children": [{"components": [{"type": "Engine.UI.Image"}]}]})");
  Trace(
      "Panel",
      "PointerEnter PointerExit PointerDown PointerUp PointerClick BeginDrag Drag EndDrag Scroll");
  // Five pixels are too few for a drag, so this still counts as a click.
  Press({0, 0});
  MoveTo({5, 0});
  Release({5, 0});
  EXPECT_EQ(TakeHeard(), "PointerEnter PointerDown PointerUp PointerClick PointerExit");
  // Twenty pixels do start a drag. The release at 80 is beyond the image's edge at 50, and a
  // dragged pointer does not click.
  Press({0, 0});
  MoveTo({20, 0});
  Release({80, 0});
  EXPECT_EQ(TakeHeard(),
            "PointerEnter PointerDown BeginDrag Drag PointerExit Drag PointerUp EndDrag");

  // Mouse positions count from the screen's corner, so (100, 100) is the centre that Press calls
  // (0, 0).
  Input::FeedMouseMove({100, 100});
  Input::FeedMouseButton(kRightButton, true);
  // Press and release fall into the same frame and must still make a full click, while the right
  // button adds no event.
  Input::FeedMouseButton(kLeftButton, true);
  Input::FeedMouseButton(kLeftButton, false);
  Input::FeedWheel({0, 1});
  RunFrames();
  // The pointer rests and the panel moves away from under it, which must also count as leaving.
  Lua("Panel.transform.local_position = Vector3(90, 0, 0)");
  RunFrames();
  EXPECT_EQ(TakeHeard(), "PointerEnter PointerDown PointerUp PointerClick Scroll PointerExit");
}

TEST_F(ControlsTest, AButtonReportsOnlyWhileItTakesInputAndMayDestroyItself) {
  Show(R"({"name": "Group", "components": [{"type": "Engine.UI.CanvasGroup"}], "children": [
    {"name": "Ok", "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button", "on_click":
      {"calls": [{"target": {"object": "Screen/UI/Lamp"}, "method": "Show"}]}}]}]},
    {"name": "Lamp", "components": [{"type": "Engine.UI.Dropdown"}]})");
  // `ok` and `group` stay Lua globals because the later chunks use them.
  Lua(R"(
    ok, group = get(Ok, Engine.UI.Button), get(Group, Engine.UI.CanvasGroup)
    ok.on_click:AddListener(DelegateFactory.EngineEvents_Action(function() hear("click") end)))");
  // Each lock is lifted again before the next, so that one lock alone has to stop the tap.
  for (const std::string lock :
       {"ok.interactable", "group.interactable", "group.blocks_raycasts"}) {
    Lua(lock + " = false");
    Tap({0, 0});
    EXPECT_EQ(TakeHeard(), "") << lock;
    Lua(lock + " = true");
  }
  Press({0, 0});
  EXPECT_THAT(PixelAt(0, 0), IsColor({0.75f, 0.75f, 0.75f}));
  // Letting go outside the button gives no click but leaves it selected, which is why Return can
  // click it below.
  Release({80, 0});
  EXPECT_EQ(TakeHeard(), "");
  // This listener comes after the authored call and the first listener. Both must have run
  // although the button is destroyed during the same click.
  Lua("ok.on_click:AddListener(DelegateFactory.EngineEvents_Action(function() "
      "Engine.Object.Destroy(Ok) end))");
  Type(Key::kReturn);
  EXPECT_EQ(TakeHeard(), "click");
  Lua("assert(Lamp.transform:Find('Options'), 'the authored call'); "
      "same(Engine.UI.EventSystem.selected, nil)");
}

TEST_F(ControlsTest, AToggleAndASliderShowAndReportTheirValues) {
  Show(R"(
    {"name": "Switch", "rect": {"anchored_position": [0, 60], "size_delta": [40, 40]}, "components": [
      {"type": "Engine.UI.Image"}, {"type": "Engine.UI.Toggle", "check_mark": {"object": "Screen/UI/Switch/Mark"}}],
     "children": [{"name": "Mark", "rect": {"size_delta": [20, 20]}, "components": [{"type": "Engine.UI.Image", "color": [1, 0, 0]}]}]},
    {"name": "Volume", "rect": {"size_delta": [100, 20]}, "components": [{"type": "Engine.UI.Image"},
      {"type": "Engine.UI.Slider", "max_value": 10, "whole_numbers": true, "fill_rect": {"object": "Screen/UI/Volume/Fill"}}],
     "children": [{"name": "Fill", "rect": {"size_delta": [0, 0]}, "components": [{"type": "Engine.UI.Image", "color": [1, 0, 0]}]}]})");
  Listen("get(Switch, Engine.UI.Toggle).on_value_changed");
  Listen("get(Volume, Engine.UI.Slider).on_value_changed");
  EXPECT_THAT(PixelAt(0, 60), IsColor(kWhite));
  Tap({0, 60});
  EXPECT_THAT(PixelAt(0, 60), IsColor(kRed));
  // The slider runs from -50 to 50 for values 0 to 10, so -28 means 2.2, rounded to 2. The drag to
  // 90 leaves the control and is held at 10, and the left key takes one step down to 9.
  Press({-28, 0});
  MoveTo({90, 50});
  Release({90, 50});
  Type(Key::kLeft);
  EXPECT_EQ(TakeHeard(), "true 2 10 9");
  // At 9 of 10 the fill ends at 40, between these two points.
  EXPECT_THAT(PixelAt(35, 0), IsColor(kRed));
  EXPECT_THAT(PixelAt(45, 0), IsColor(kWhite));
}

TEST_F(ControlsTest, ADropdownOpensAboveEverythingAndClosesAtAChoiceOrATapBeside) {
  Show(R"(
    {"name": "Choice", "rect": {"anchored_position": [0, 60], "size_delta": [100, 30]}, "components": [
      {"type": "Engine.UI.Image"},
      {"type": "Engine.UI.Dropdown", "options": ["a", "b", "c"], "caption": {"object": "Screen/UI/Choice/Caption"}}],
     "children": [{"name": "Caption", "rect": {"size_delta": [90, 30]}, "components": [{"type": "Engine.UI.Text"}]}]},
    {"name": "Cover", "rect": {"size_delta": [200, 60]}, "components": [{"type": "Engine.UI.Image"}]})");
  Listen("get(Choice, Engine.UI.Dropdown).on_value_changed");
  Tap({0, 60});
  // This tap beside the options closes them without a choice, so the next one falls on Cover and
  // reports nothing.
  Tap({90, -90});
  Tap({0, 0});
  EXPECT_EQ(TakeHeard(), "");
  Tap({0, 60});
  // The open options lie over Cover although it is a later sibling. The tap takes the second
  // option, whose index is 1.
  Tap({0, 0});
  EXPECT_EQ(TakeHeard(), "1");
  // One child means that the options are gone and only the caption is left.
  Lua("same(get(Caption, Engine.UI.Text).text, 'b'); same(Choice.transform.child_count, 1)");
}

TEST_F(ControlsTest, AnInputFieldEditsAtTheCaretWhileItIsSelected) {
  Show(
      R"({"name": "Field", "rect": {"size_delta": [100, 30]}, "components": [{"type": "Engine.UI.Image"},
      {"type": "Engine.UI.InputField", "text": "中文", "character_limit": 8, "text_component": {"object": "Screen/UI/Field/Shown"}}],
    "children": [{"name": "Shown", "rect": {"size_delta": [100, 30]}, "components": [{"type": "Engine.UI.Text", "font_size": 20}]}]})");
  Listen("get(Field, Engine.UI.InputField).on_value_changed");
  Listen("get(Field, Engine.UI.InputField).on_end_edit");
  // Nothing is selected yet, so this text must be dropped.
  Input::FeedText("unheard");
  RunFrames();
  // The first character spans -50 to -30, so a tap at -28 puts the caret right after it.
  Tap({-28, 0});
  // The line break is neither inserted nor reported as the end of editing.
  Input::FeedText("ab\n");
  Type(Key::kBackspace);
  Type(Key::kDelete);
  EXPECT_EQ(TakeHeard(), "中ab文 中a文 中a");

  // Dragging over the whole text selects it, and the typed text replaces it. Of the ten
  // characters, the limit keeps eight.
  Press({-49, 0});
  MoveTo({45, 0});
  Release({45, 0});
  Input::FeedText("一二三四五六七八九十");
  RunFrames();
  // Five characters of 20 fill the field, so it shows the last five, next to the caret.
  Lua("same(get(Shown, Engine.UI.Text).text, '四五六七八')");
  Tap({90, 90});
  Input::FeedText("unheard");
  RunFrames();
  // The same text is heard twice, once as a changed value and once when the tap beside ends the
  // edit.
  EXPECT_EQ(TakeHeard(), "一二三四五六七八 一二三四五六七八");
}

TEST_F(ControlsTest, ADragScrollsTheListInsteadOfClickingAndGlidesOn) {
  Show(kList);
  Lua("get(Item, "
      "Engine.UI.Button).on_click:AddListener(DelegateFactory.EngineEvents_Action(function() "
      "hear('click') end))");
  const UI::ScrollRect& list = Get<UI::ScrollRect>("List");
  EXPECT_THAT(list.normalized_position(), IsNear(Vector2(0, 1)));
  Press({0, -40});
  // The pointer travels 50 upwards, but the first 10 go into starting the drag, so the content
  // moves 40, from -200 to -160. The sideways part is ignored because the list does not scroll
  // horizontally.
  for (float y = -30; y <= 10; y += 10) MoveTo({y, y});
  EXPECT_THAT(list.content->anchored_position(), IsNear(Vector2(0, -160), 0.01f));
  Release({10, 10});
  RunSeconds(6);
  EXPECT_EQ(TakeHeard(), "");
  const Vector2 rest = list.content->anchored_position();
  // More than 60 units beyond the release come from gliding alone.
  EXPECT_GT(rest.y, -100);
  // After the glide the content must rest exactly, without creeping on.
  RunFrames();
  EXPECT_EQ(list.content->anchored_position(), rest);
}

TEST_F(ControlsTest, AListStretchesBeyondItsEndOnlyWhenElasticAndSpringsBack) {
  Show(kList);
  UI::ScrollRect& list = Get<UI::ScrollRect>("List");
  // The first short move starts the drag and the second pulls by 100. The result is how far the
  // content then lies below its start at -200, measured before the release lets it spring back.
  const auto pull_down = [&] {
    Press({0, 40});
    MoveTo({0, 30});
    MoveTo({0, -70});
    const float beyond = -200 - list.content->anchored_position().y;
    Release({0, -70});
    RunSeconds(1);
    return beyond;
  };
  // An elastic list gives way by less than the full pull.
  EXPECT_THAT(pull_down(), testing::AllOf(testing::Gt(10), testing::Lt(60)));
  EXPECT_EQ(list.content->anchored_position().y, -200);
  list.movement = UI::Movement::kClamped;
  EXPECT_EQ(pull_down(), 0);
  Input::FeedMouseMove({100, 100});
  // The wheel asks for far more than the list has, so the position must stop at the lower end.
  Input::FeedWheel({0, -100});
  RunFrames();
  EXPECT_THAT(list.normalized_position(), IsNear(Vector2(0, 0)));
}

}  // namespace
}  // namespace Tessark
