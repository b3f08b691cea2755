-- Shows one screen at a time.
--
-- The screen NAME is the template screens/NAME.json and the module screens.NAME, which has a
-- `title` and may have:
--   Open(root)      called with the template's instance
--   Update(seconds) in every frame
--   Close()         before the instance is destroyed
--   Tour(wait)      acts out the screen until it is worth a picture; wait(seconds) lets time pass

local Stage = {}

local screen, root

function Stage.Close()
  if screen and screen.Close then screen.Close() end
  Engine.Object.Destroy(root)
  screen, root = nil, nil
end

function Stage.Open(name)
  Stage.Close()
  screen = require("screens." .. name)
  root = Engine.Object.Instantiate(Engine.Assets.Load("screens/" .. name .. ".json"))
  if screen.Open then screen.Open(root) end
  return screen
end

function Stage.Update(seconds)
  if screen and screen.Update then screen.Update(seconds) end
end

return Stage
