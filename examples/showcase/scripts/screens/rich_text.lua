-- The text leaves gaps and measures links; this script lays pictures and touch areas over them.

local Widgets = require "client.widgets"

local screen = {title = "Rich text", hint = "Tap the link in the text."}

local SOURCE = "You found <m=gem> <b>three gems</b> and <color=#ffd040><i>a golden key</i></color> " ..
  "<m=gem>. <size=72>Big</size> news: 宝箱已经打开，快来看看吧！ Ask <m=link:the keeper of the old tower> about it."

local function gem(u, v)
  return Color(0.2 + 0.6 * v, 0.9, 1 - 0.5 * u, math.abs(u - 0.5) + math.abs(v - 0.5) < 0.48 and 1 or 0)
end

function screen.Open(root)
  local text = Widgets.Get(root, "UI/Text", Tessark.MixText)
  local report = Widgets.Label(root.transform:Find("UI"), "Tap the link.", 0, -200)
  local picture, overlays = Widgets.Paint(64, gem), {}

  -- Tags measure from the lower left corner of the text.
  local function overlay(class, x, y, width, height)
    local rect = text.rect_transform.rect
    local graphic = Widgets.Element(class, text, rect.x + x + width / 2, rect.y + y + height / 2, width, height)
    table.insert(overlays, graphic.object)
    return graphic
  end

  local function place(tag)
    if tag.link == "" then
      overlay(Engine.UI.RawImage, tag.StartPosition.x, tag.StartPosition.y, tag.Width, tag.Height).texture = picture
      return
    end
    for i = 0, tag.boundList.Count - 1 do
      local b = tag.boundList:Get(i)
      overlay(Engine.UI.Image, b.x, b.y - 4, b.z - b.x, 3).color = Color(0.4, 0.7, 1)
      local area = overlay(EmptyRaycast, b.x, b.y, b.z - b.x, b.w - b.y).object
      area:AddComponent(GameObjTrigger.GetClassType()):RegisteTriggerEvent("click", function()
        report.text = "You asked " .. tag.link .. "."
      end)
    end
  end

  text:RegisterCallBack(screen, function()
    while overlays[1] do Engine.Object.Destroy(table.remove(overlays)) end
    local tags = text:GetTagDataArray()
    for i = 0, tags.Length - 1 do
      if tags[i].Valid then place(tags[i]) end
    end
  end, function(_, tag, param)
    local words = param:match("^link:(.+)")
    if not words then return end
    tag.link, tag.PopulateText = words, "<color=#66b3ff>" .. words .. "</color>"
    tag.Length = #Tessark.MixText.ReplaceRichText(words)
  end)
  text.text = SOURCE
end

return screen
