-- The free debug camera: the right button orbits, the left one drags and the wheel zooms.

local screen = {title = "Debug camera",
                hint = "The right mouse button orbits, the left one drags, the wheel zooms."}

-- Its buttons, drawn by the immediate-mode GUI, take the top 210 pixels of a screen at least 1,210
-- wide, and a part as much smaller as a narrower screen is. The caption goes below them.
function screen.Open()
  local Screen = Engine.Screen
  local pixels = 210 * math.min(1, Screen.width / 1210)
  screen.top = pixels / math.min(Screen.width / 1080, Screen.height / 1920) + 10
end

return screen
