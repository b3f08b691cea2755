-- A picture above its rippling reflection, and a countdown of two layers of waves.

local screen = {title = "Waves",
                hint = "Watch the picture's reflection ripple, and the countdown's waves."}

function screen.Tour(wait)
  wait(0.5)
end

return screen
