#include "support/ui_test.h"

namespace Tessark {
namespace {

class InputBridgeTest : public UiTest {
 protected:
  void SetUp() override {
    Show(R"({"name": "Pad", "components": [{"type": "EmptyRaycast"}]})");
    Lua(R"(
      function listen(class, wrap, keys)
        trigger = add(class, Pad)
        for key in keys:gmatch("%S+") do
          trigger:RegisteEvent(key, wrap(function(object, data)
            same(object.name, "Pad")
            hear(key .. "@" .. data.position.x - 100)
          end))
        end
      end)");
  }
};

TEST_F(InputBridgeTest, TheListenerGetsPressesAndDragsAndMayRemoveItself) {
  Lua(R"(
    same(EventTriggerListener.Get(Pad), nil)
    wrap = DelegateFactory.EventTriggerListener_EventTriggerDelegate
    listen(EventTriggerListener, wrap, "OnPointerDown OnPointerUp OnClick OnBeginDrag OnDrag OnEndDrag")
    fails("EventTriggerDelegate", trigger.RegisteEvent, trigger, "OnClick", hear))");
  Press({0, 0});
  Release({20, 0});
  EXPECT_EQ(TakeHeard(),
            "OnPointerDown@0 OnBeginDrag@20 OnDrag@20 OnPointerUp@20 OnClick@20 OnEndDrag@20");
  Lua("trigger:RegisteEvent('OnPointerDown', wrap(function() trigger:RemoveAllListeners() "
      "error('oops') end))");
  Tap({0, 0});
  EXPECT_EQ(TakeHeard(), "");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
}

TEST_F(InputBridgeTest, APressIsAClickOrALongPressByItsLengthAndADragIsNoClick) {
  Lua(R"(listen(DownUpTrigger, DelegateFactory.DownUpTrigger_EventTriggerDelegate,
                "OnPointerUp OnPointerClick OnPointerLongPress"))");
  const std::tuple<bool, double, float, const char*> cases[] = {
      {true, 0.5, 2, "OnPointerUp@2 OnPointerClick@2"},
      {true, 1.5, 2, "OnPointerLongPress@0 OnPointerUp@2"},
      {true, 0.5, 30, "OnPointerUp@30"},
      {false, 1.5, 2, "OnPointerUp@2 OnPointerClick@2"}};
  for (const auto& [long_press, seconds, x, heard] : cases) {
    Lua(fmt::format("trigger.longPressValid = {}", long_press));
    Press({0, 0});
    MoveTo({x, 0});
    RunSeconds(seconds);
    Release({x, 0});
    RunSeconds(0.6);
    EXPECT_EQ(TakeHeard(), heard);
  }
}

TEST_F(InputBridgeTest, AGameObjTriggerKeepsOneEntryPerKindAndYieldsToAnExistingOne) {
  Lua(R"(
    local trigger = add(GameObjTrigger, Pad)
    local authored = Engine.UI.EventTriggerEntry()
    authored.kind = Engine.UI.EventKind.PointerDown
    trigger.entries:Add(authored)
    for _, key in ipairs{"click", "click", "pointer_down"} do
      trigger:RegisteTriggerEvent(key, function(value) hear(key, value) end)
    end
    fails("not found", trigger.RegisteTriggerEvent, trigger, "drag", hear)
    fails("not found", trigger.OnPointer, trigger, "drag")
    assert(trigger:GetEentryByEventId(4) and not trigger:GetEentryByEventId(0)))");
  Tap({0, 0});
  EXPECT_EQ(TakeHeard(), "click true");
}

TEST_F(InputBridgeTest, EachRegistrationWithAControlIsHeardUntilAllAreRemoved) {
  Lua(R"(
    register = add(EventRegister, Pad)
    register:RegisteToggleOnValueChanged(hear)
    add(Engine.UI.Toggle, Pad); add(Engine.UI.Slider, Pad)
    register:RegisteToggleOnValueChanged(hear); register:RegisteToggleOnValueChanged(hear)
    register:RegisteSliderOnValueChanged(hear))");
  Tap({-25, 0});
  Lua("register:UnregisteToggleOnValueChanged()");
  Tap({0, 0});
  EXPECT_EQ(TakeHeard(), "0.25 true true 0.5");
}

TEST_F(InputBridgeTest, AColliderIsClickedUnlessUiCoversIt) {
  Lua(R"(
    CameraUI.tag = "MainCamera"
    box = add(Engine.BoxCollider).object
    box.transform.local_scale = Vector3(50, 50, 50)
    click = add(Tessark.ClickCallBack, box)
    click:RegisteEvent("click", function() hear("click") end))");
  const std::pair<const char*, const char*> steps[] = {
      {"", "click"},
      {"click.uiAllCover = true", ""},
      {"click.uiAllCover = false box.transform.sibling_index = 0", ""},
      {"Pad.layer = 31", "click"},
      {"Pad.layer = 0 Pad.tag = 'not_cover'", "click"}};
  for (const auto& [change, heard] : steps) {
    Lua(change);
    Tap({0, 0});
    EXPECT_EQ(TakeHeard(), heard) << change;
  }
}

}  // namespace
}  // namespace Tessark
