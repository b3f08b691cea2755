-- A button for each screen, and over an open screen the way back.

local Stage = require "client.stage"
local Widgets = require "client.widgets"

local Menu = {}
local list, bar, title

local function show(name)
  list:SetActive(not name)
  bar:SetActive(name ~= nil)
  if name then title.text = Stage.Open(name).title else Stage.Close() end
end

-- Starts on the screen `first`, if one is given.
function Menu.Open(names, first)
  list, bar = Widgets.Canvas(nil, 1000), Widgets.Canvas(nil, 1000)
  Widgets.Element(Engine.UI.Image, list, 0, 0, 10000, 10000).color = Color(0.1, 0.12, 0.16)
  Widgets.Label(list, "<b>Tessark</b>", 0, 840, 96)
  local row_height = math.min(130, 1640 / math.ceil(#names / 2))
  for i, name in ipairs(names) do
    local x, y = i % 2 == 1 and -260 or 260, 680 - math.floor((i - 1) / 2) * row_height
    Widgets.Button(list, require("screens." .. name).title, x, y, 490, function() show(name) end)
  end

  Widgets.Button(bar, "Menu", -430, 890, 180, function() show(nil) end)
  title = Widgets.Label(bar, "", 0, 890)
  show(first)
end

function Menu.Close()
  Engine.Object.Destroy(list)
  Engine.Object.Destroy(bar)
end

return Menu
