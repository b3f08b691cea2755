-- A picture above its rippling reflection, and a countdown of two layers of waves.

local screen = {title = "Waves"}

function screen.Tour(wait)
  wait(0.5)
end

return screen
