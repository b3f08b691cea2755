-- Ten thousand items on six cells. Drag them, or tap one.

local Widgets = require "client.widgets"

local screen = {title = "Snapping list", hint = "Drag the list, and tap an item."}

function screen.Open(root)
  local view = Widgets.Get(root, "UI/List", Tessark.MyScrollView)
  view:RegisteLorvexEvent(function(cell, item, selected, index)
    Widgets.Get(cell, "Label", Engine.UI.Text).text = item
    cell:GetComponent(Engine.UI.Image.GetClassType()).color =
      index == selected and Color(0.9, 0.5, 0.15) or Color(0.2, 0.35 + index % 2 * 0.1, 0.7)
  end, function(cell, position)
    local scale = 1 - math.abs(position - 0.5)
    cell.transform.local_position = Vector3((position - 0.5) * 1200, 0, 0)
    cell.transform.local_scale = Vector3(scale, scale, 1)
  end)
  local items = {}
  for i = 1, 10000 do items[i] = tostring(i) end
  view:UpdateData(items)
  view:SelectCellDontNeedAnim(41)
end

function screen.Tour(wait)
  Widgets.Touch(wait, 200, 0, 150, 0, 100, 0, 50, 0)
  wait(1.5)
end

return screen
