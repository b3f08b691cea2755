-- One scene six times: as it is, through the four filters, and through a post-processing volume.

local screen = {title = "Screen filters",
                hint = "Compare the scene as it is with the four filters and the volume."}

function screen.Open(root)
  local views, panels = root.transform:Find("Views"), root.transform:Find("Panels")
  for i = 0, views.child_count - 1 do
    local picture = Engine.RenderTexture.New(480, 480, 24)
    views:GetChild(i):GetComponent(Engine.Camera.GetClassType()).target_texture = picture

    local material = Engine.Material.New(Engine.Shader.Find("Unlit"))
    material.main_texture = picture
    local panel = Engine.SceneObject.CreatePrimitive("quad")
    panel:GetComponent(Engine.Renderer.GetClassType()).shared_material = material
    panel.transform:SetParent(panels, false)
    panel.transform.local_position = Vector3((i % 2 - 0.5) * 1.06, (1 - math.floor(i / 2)) * 1.06, 0)
  end
end

return screen
