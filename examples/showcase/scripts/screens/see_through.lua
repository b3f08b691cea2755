-- What hides the player turns see-through; the chest is highlighted, and the ghost dithers in.

local screen = {title = "See-through", hint = "Watch what hides the player turn see-through."}
local player, seconds

function screen.Open(root)
  player, seconds = root.transform:Find("Player"), 0
  root.transform:Find("Chest"):GetComponent(Tessark.HighlightEffectCtrl.GetClassType()):SetHighlighted(true)
  root.transform:Find("Ghost").object:SendMessage("SetFadeIn", 2)
end

function screen.Update(step)
  seconds = seconds + step
  player.local_position = Vector3(2.6 * math.sin(math.max(seconds - 2, 0) * 0.6), 0, 1)
end

function screen.Tour(wait)
  wait(0.8)
end

return screen
