-- The script side of the benchmark's five buttons: the same loops that the host has just timed.

local TURNS = 200000

local function timed(turns, body)
  local start = Engine.Time.real_time
  for i = 1, turns do body(i) end
  Debugger.Log("lua cost time: {0}", Engine.Time.real_time - start)
end

function Test()
  local transform = Engine.SceneObject.Find("Client").transform
  timed(TURNS, function()
    local _ = transform.position
    transform.position = Vector3(1, 1, 1)
  end)
  transform.position = Vector3()
end

function Test2(transform)
  local up = Vector3(0, 1, 0)
  timed(TURNS, function() transform:Rotate(up, 1) end)
end

function Test3()
  -- Kept in a global, or the compiler would leave nothing to time.
  timed(TURNS, function(i) last_vector = Vector3.New(i, i, i) end)
end

function Test4()
  timed(TURNS, function() Engine.SceneObject.New() end)
end

function Test5()
  local class = Engine.SkinnedMeshRenderer.GetClassType()
  timed(TURNS / 10, function()
    local renderer = Engine.SceneObject.New():AddComponent(class)
    renderer.cast_shadows = false
    renderer.receive_shadows = false
  end)
end
