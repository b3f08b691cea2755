require "values"

local cube

function Main()
  cube = Engine.SceneObject.Find("Cube").transform
end

function Update(seconds)
  cube:Rotate(Vector3(1, 1, 0), 60 * seconds)
end

function LateUpdate() end
function FixedUpdate() end
function OnGUI() end
function OnPause() end
function OnLevelWasLoaded() end
