-- Bright things glow; the dim crate does not.

local screen = {title = "Bloom",
                hint = "Compare the bright things, which glow, with the dim crate."}
local effect

function screen.Open(root)
  effect = root.transform:Find("Camera"):GetComponent(Tessark.MultiPostProcess.GetClassType())
end

function screen.Update()
  effect:SetParameters(2 + 0.5 * math.sin(Engine.Time.time * 2))
end

return screen
