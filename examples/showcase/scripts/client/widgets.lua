-- Small helpers for UI made from scripts. Places and sizes are in the units of the 1080 x 1920
-- design, from the middle of the parent.

local Widgets = {}
local UI = Engine.UI

local function add(object, class) return object:AddComponent(class.GetClassType()) end

-- The component of the object at `path` below `root`.
function Widgets.Get(root, path, class)
  return root.transform:Find(path):GetComponent(class.GetClassType())
end

-- An overlay canvas; under `parent`, if one is given, it goes when that does.
function Widgets.Canvas(parent, sorting_order)
  local object = Engine.SceneObject.New("Canvas")
  if parent then object.transform:SetParent(parent.transform, false) end
  add(object, UI.CanvasScaler).screen_match_mode = UI.ScreenMatchMode.Expand
  add(object, UI.Canvas).sorting_order = sorting_order or 0
  return object
end

function Widgets.Element(class, parent, x, y, width, height)
  local object = Engine.SceneObject.New("Element")
  object.transform:SetParent(parent.transform, false)
  local graphic = add(object, class)
  graphic.rect_transform.size_delta = Vector2(width, height)
  graphic.rect_transform.anchored_position = Vector2(x, y)
  return graphic
end

function Widgets.Label(parent, text, x, y, size)
  local label = Widgets.Element(UI.Text, parent, x, y, 1000, 100)
  label.text, label.font_size, label.alignment = text, size or 44, UI.TextAlignment.MiddleCenter
  label.raycast_target, label.truncate = false, false
  return label
end

function Widgets.Button(parent, text, x, y, width, on_click)
  local face = Widgets.Element(UI.Image, parent, x, y, width, 100)
  face.color = Color(0.2, 0.42, 0.8)
  local button = add(face.object, UI.Button)
  button.on_click:AddListener(DelegateFactory.EngineEvents_Action(on_click))
  add(face.object, Tessark.ButtonDoScale)
  Widgets.Label(face.object, text, 0, 0, 36).rect_transform.size_delta = Vector2(width, 100)
  return button
end

-- A texture whose colours `paint(u, v)` gives.
function Widgets.Paint(side, paint)
  local texture = Engine.Texture2D(side, side)
  for y = 0, side - 1 do
    for x = 0, side - 1 do texture:SetPixel(x, y, paint((x + 0.5) / side, (y + 0.5) / side)) end
  end
  texture:Apply()
  return texture
end

-- For a tour: a finger comes down on the first of the points x1, y1, x2, y2, ... and moves along.
function Widgets.Touch(wait, ...)
  local path, Phase, Screen = {...}, Engine.TouchPhase, Engine.Screen
  local scale = math.min(Screen.width / 1080, Screen.height / 1920)
  local at
  for i = 1, #path, 2 do
    at = Vector2(Screen.width / 2 + path[i] * scale, Screen.height / 2 + path[i + 1] * scale)
    Engine.Input.FeedTouch(0, i == 1 and Phase.Began or Phase.Moved, at)
    wait()
  end
  Engine.Input.FeedTouch(0, Phase.Ended, at)
  wait()
end

return Widgets
