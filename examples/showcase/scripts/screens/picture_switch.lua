-- The demo GUI: each of its buttons switches the picture above the water.

-- The demo GUI takes the top left corner.
local screen = {title = "Picture switch", top = 110,
                hint = "Press the demo GUI's buttons to switch the picture."}

function screen.Tour(wait)
  local first_button = Vector2(70, Engine.Screen.height - 25)
  for _, phase in ipairs{"Began", "Ended"} do
    Engine.Input.FeedTouch(0, phase, first_button)
    wait(0.1)
  end
end

return screen
