-- Drag over the fog to wipe it, and over the card to scratch it.

local Widgets = require "client.widgets"

local screen = {title = "Wipe and scratch",
                hint = "Drag over the fog to wipe it, and over the card to scratch it."}

local function open_fog(root)
  local wipe = Widgets.Get(root, "UI/Fog", Tessark.DynamicWipeMask)
  local camera, fog = Widgets.Get(root, "CameraUI", Engine.Camera), Widgets.Get(root, "UI/Fog", Engine.UI.RectTransform)
  local function share(point)
    local at = fog.transform:InverseTransformPoint(camera:ScreenToWorldPoint(Vector3(point.x, point.y, 100)))
    return Vector2(at.x / fog.rect.width + 0.5, at.y / fog.rect.height + 0.5)
  end
  Widgets.Get(root, "UI/Fog", EventTriggerListener):RegisteEvent("OnDrag",
    DelegateFactory.EventTriggerListener_EventTriggerDelegate(function(_, data)
      wipe:AddWipePointsBetweenTwoPoint(share(data.position - data.delta), share(data.position))
    end))
end

local function open_card(root)
  local card = Widgets.Get(root, "UI/Card", Tessark.EraseMask)
  local report = Widgets.Label(root.transform:Find("UI"), "0% scratched", 0, -780)
  card:RegisterLuaObj({
    OnGuaGuaLePointerDrag = function(_, percent) report.text = ("%.0f%% scratched"):format(percent) end,
    OnGuaGuaLePointerUp = function() card:getTransparentPercent() end,
  }, Widgets.Get(root, "CameraUI", Engine.Camera))
end

function screen.Open(root)
  open_fog(root)
  open_card(root)
end

function screen.Tour(wait)
  Widgets.Touch(wait, -300, 330, -100, 450, 100, 380, 300, 480)
  Widgets.Touch(wait, -320, -400, -300, -400, -200, -370, -100, -430, 0, -370, 100, -430, 200, -400)
end

return screen
