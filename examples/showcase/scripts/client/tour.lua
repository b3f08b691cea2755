-- Walks through screens, saves a picture of each and quits.

local Menu = require "client.menu"

local Tour = {}

local function wait(seconds)
  local finish = Engine.Time.unscaled_time + (seconds or 0)
  repeat coroutine.yield() until Engine.Time.unscaled_time >= finish
end

-- Each picture shows the screen as a player sees it, with the way back to the menu.
local function walk(names, folder)
  Menu.Open(names)
  for _, name in ipairs(names) do
    local screen = Menu.Show(name)
    wait(0.05)
    if screen.Tour then screen.Tour(wait) end
    Tessark.EngineUtil.CaptureScreen(folder .. "/" .. name .. ".png")
    wait()
    Menu.Show(nil)
    wait()
  end
  Menu.Close()
end

-- Returns the function to call in every frame.
function Tour.Start(names, folder)
  local steps = coroutine.create(walk)
  return function()
    local ok, message = coroutine.resume(steps, names, folder)
    if coroutine.status(steps) == "dead" then Engine.Application.Quit(ok and 0 or 1) end
    if not ok then error(debug.traceback(steps, message), 0) end
  end
end

return Tour
