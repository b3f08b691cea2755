-- What stands higher is further back, and a tree fades while the player is behind it.

local screen = {title = "2D ordering",
                hint = "Watch the tree fade while the player walks behind it."}
local player, seconds

function screen.Open(root)
  player, seconds = root.transform:Find("Player"), 0
end

function screen.Update(step)
  seconds = seconds + step
  player.position = Vector3(-0.5 + 2 * math.sin(seconds - 0.4), 1.4, player.position.z)
end

function screen.Tour(wait)
  wait(0.3)
end

return screen
