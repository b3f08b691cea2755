-- A map of nine areas opens one area after another: first in grey, and then in its colours.

local screen = {title = "Area mask",
                hint = "Watch the areas open one by one, in grey and then in colour."}
local SIDE = 192
local mask, seconds

-- A texture whose pixels are color_at(x, y), with x and y from 0 to 1.
local function paint(color_at)
  local texture = Engine.Texture2D.New(SIDE, SIDE)
  for y = 0, SIDE - 1 do
    for x = 0, SIDE - 1 do texture:SetPixel(x, y, color_at(x / SIDE, y / SIDE)) end
  end
  texture:Apply()
  return texture
end

local function land(x, y)
  local height = math.sin(x * 9 + 2 * math.sin(y * 7)) + math.cos(y * 11 + math.sin(x * 13))
  if height < -0.5 then return Color(0.15, 0.45, 0.85, 1) end
  return height < -0.2 and Color(0.9, 0.8, 0.5, 1) or Color(0.25, 0.7 - 0.12 * height, 0.25, 1)
end

local function area(x, y)
  local function third(along, across)
    return math.min(math.max(math.floor(along * 3 + 0.12 * math.sin(across * 20)), 0), 2)
  end
  return Color((1 + third(x, y) + 3 * third(y, x)) / 10, 0, 0, 1)
end

function screen.Open(root)
  local map = root.transform:Find("Canvas/Map")
  map:GetComponent(Engine.UI.Image.GetClassType()).sprite = Engine.Sprite.Create(paint(land))
  mask, seconds = map:GetComponent(Tessark.MapDynamicMask.GetClassType()), 0
  mask._AreaTex = paint(area)
end

function screen.Update(step)
  seconds = seconds + step
  local open = (6 + math.floor(seconds)) % 9 + 1
  mask:SetMaskAndGrayOrder(open, math.max(open - 3, 0))
end

return screen
