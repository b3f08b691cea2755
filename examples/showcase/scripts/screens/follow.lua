-- A label on the canvas stays over a ball in the scene.

local screen = {title = "Following label", hint = "Watch the label keep over the ball as it moves."}
local ball, seconds

function screen.Open(root)
  Tessark.GameMgr.SetUIUtilInitParam()
  ball, seconds = root.transform:Find("Ball"), 1
end

function screen.Update(step)
  seconds = seconds + step
  ball.position = Vector3(2 * math.sin(seconds), 0.5, 3 * math.cos(seconds))
end

return screen
