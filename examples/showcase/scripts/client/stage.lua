-- Shows one screen at a time.
--
-- The screen NAME is the template screens/NAME.json and the module screens.NAME, which has a
-- `title` and a `hint` of what to try on it, shown above it, and may have:
--   top             the height at the top, in design units, that the screen keeps for itself;
--                   its Open may set it
--   Open(root)      called with the template's instance
--   Update(seconds) in every frame
--   Close()         before the instance is destroyed
--   Tour(wait)      acts out the screen until it is worth a picture; wait(seconds) lets time pass

local Widgets = require "client.widgets"

local Stage = {}

-- Where the screen's caption begins, from the middle of the design, and its order among canvases:
-- above the screen, and below the menu's way back.
local CAPTION_Y, CAPTION_ORDER = 890, 999

local screen, root, caption

function Stage.Close()
  if screen and screen.Close then screen.Close() end
  Engine.Object.Destroy(root)
  Engine.Object.Destroy(caption)
  screen, root, caption = nil, nil, nil
end

-- The height of the caption's first line, below what the screen keeps for itself.
function Stage.CaptionY()
  return CAPTION_Y - (screen and screen.top or 0)
end

function Stage.Open(name)
  Stage.Close()
  screen = require("screens." .. name)
  assert(screen.title and screen.hint, "screens." .. name .. " lacks a title or a hint")
  root = Engine.Object.Instantiate(Engine.Assets.Load("screens/" .. name .. ".json"))
  if screen.Open then screen.Open(root) end
  caption = Widgets.Canvas(nil, CAPTION_ORDER)
  -- A shade that keeps the caption readable on any screen, and lets taps through.
  local shade = Widgets.Element(Engine.UI.Image, caption, 0, Stage.CaptionY() - 25, 10000, 210)
  shade.color, shade.raycast_target = Color(0.05, 0.06, 0.08, 0.6), false
  Widgets.Label(caption, screen.title, 0, Stage.CaptionY())
  Widgets.Label(caption, screen.hint, 0, Stage.CaptionY() - 70, 30).color = Color(0.75, 0.8, 0.88)
  return screen
end

function Stage.Update(seconds)
  if screen and screen.Update then screen.Update(seconds) end
end

return Stage
