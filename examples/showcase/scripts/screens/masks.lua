-- Only the button in the hole takes taps; below it a dissolve, a flowing light and a clipped mesh.

local Widgets = require "client.widgets"

local screen = {title = "Hole and masks",
                hint = "Tap the buttons: only the one in the hole takes a tap."}
local window

function screen.Open(root)
  -- The clipping mask measures against CanvasUI, so this canvas must have the same scale.
  Widgets.Get(root, "CameraUI", Engine.Camera).orthographic_size = Engine.Screen.height / 2
  window = Widgets.Get(root, "UI/Window", TessarkMask)
  local page = root.transform:Find("UI/Page")
  local report = Widgets.Label(page, "Tap the buttons.", 0, -200)
  for x, text in pairs{[-330] = "Covered", [0] = "Open", [330] = "Covered"} do
    Widgets.Button(page, text, x, 0, 240, function() report.text = text .. " was tapped." end)
  end
  Widgets.Get(root, "UI/Hole", Engine.UI.RawImage).texture = Widgets.Paint(256, function(u, v)
    return Color(1, 1, 1, (u - 0.5) ^ 2 + (v - 0.5) ^ 2 < 0.24 and 1 or 0)
  end)
end

function screen.Update()
  window:ResetMaskRange()
end

function screen.Tour(wait)
  Widgets.Touch(wait, 0, 400)
  Widgets.Touch(wait, 330, 400)
end

return screen
