-- A button for each screen, and over an open screen the way back.

local Stage = require "client.stage"
local Widgets = require "client.widgets"

local Menu = {}
local list, bar, back

-- Opens the screen `name` and returns it, or with none goes back to the list.
function Menu.Show(name)
  list:SetActive(not name)
  bar:SetActive(name ~= nil)
  if not name then return Stage.Close() end
  local screen = Stage.Open(name)
  back.anchored_position = Vector2(-430, Stage.CaptionY())
  return screen
end

-- Starts on the screen `first`, if one is given.
function Menu.Open(names, first)
  list, bar = Widgets.Canvas(nil, 1000), Widgets.Canvas(nil, 1000)
  Widgets.Element(Engine.UI.Image, list, 0, 0, 10000, 10000).color = Color(0.1, 0.12, 0.16)
  Widgets.Label(list, "<b>Tessark</b>", 0, 840, 96)
  local row_height = math.min(130, 1640 / math.ceil(#names / 2))
  for i, name in ipairs(names) do
    local x, y = i % 2 == 1 and -260 or 260, 680 - math.floor((i - 1) / 2) * row_height
    Widgets.Button(list, require("screens." .. name).title, x, y, 490, function() Menu.Show(name) end)
  end

  back = Widgets.Button(bar, "Menu", -430, 890, 180, function() Menu.Show(nil) end).object
      :GetComponent(Engine.UI.RectTransform.GetClassType())
  Menu.Show(first)
end

function Menu.Close()
  if not list then return end
  Stage.Close()
  Engine.Object.Destroy(list)
  Engine.Object.Destroy(bar)
  list, bar, back = nil, nil, nil
end

return Menu
