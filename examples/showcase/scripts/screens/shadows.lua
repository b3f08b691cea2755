-- The figure casts a projected shadow, the ball a plain disc.

local screen = {title = "Shadows",
                hint = "Compare the figure's projected shadow with the ball's disc."}
local hero, rig

function screen.Open(root)
  hero = root.transform:Find("Hero")
  rig = Tessark.RealShadow.SetRealShadow(hero.object, "hero", 0.5)
  local disc = Engine.Material.New(Engine.Shader.Find("Tessark/Special/FakeShadow"))
  Tessark.RealShadow.SetFakeShadow(root.transform:Find("Ball").object, disc, 0.7)
end

function screen.Update()
  hero.local_rotation = Quaternion.Euler(0, Engine.Time.time * 40, 0)
end

function screen.Close()
  Engine.Object.Destroy(rig)
end

return screen
