-- The alert area fills and the figure attacks. Its action does the rest, and asks this script for
-- the camera shake and the sound.

local Screen = {title = "Actions and effects",
                hint = "Watch the alert fill; then the figure attacks, with a shake and a sound."}

local WARNING_SECONDS, ROUND_SECONDS = 0.8, 2.2

local game = Tessark.GameMgr.instance
local actions, alert, camera, camera_rest, dummy, until_round

local function shake()
  game.anim_mgr:JustNumberTo(1, 0, 0.3, Tween.Ease.Linear, function(strength)
    camera.position = camera_rest + camera.right * (0.15 * strength * math.sin(strength * 25))
  end)
  game.anim_mgr:PunchScaleTo(dummy, Vector3(0.4, -0.4, 0.4), 0.5, 10, 0.6)
end

local function play_sound(_, clip, range, _, object)
  local source = object:GetComponent(Engine.AudioSource.GetClassType())
  source.clip, source.range = clip, range
  source:Play()
end

local function start_round()
  alert:SendMessage("Play")
  game.anim_mgr:JustNumberTo(0, 1, WARNING_SECONDS, Tween.Ease.Linear, function(_, over)
    if over then actions:Play("attack", 1, 1, true) end
  end)
end

function Screen.Open(root)
  local function find(name) return root.transform:Find(name) end
  actions = find("Hero"):GetComponent(Tessark.Action.ActionMgr.GetClassType())
  alert = find("Alert").object
  camera, dummy = find("Camera"), find("Dummy")
  camera_rest, until_round = camera.position, 0
  game.listener_mgr:RegisterCameraShake(Screen, shake)
  game.listener_mgr:RegisterPlaySound(Screen, play_sound)
  actions:Play("idle", 1, 0, false)
end

function Screen.Update(seconds)
  until_round = until_round - seconds
  if until_round > 0 then return end
  until_round = ROUND_SECONDS
  start_round()
end

function Screen.Close()
  game.listener_mgr:UnregisterCameraShake()
  game.listener_mgr:UnregisterPlaySound()
  game.anim_mgr:CleanAll()
  game.effect_mgr:CleanPool()
  local live = game.effect_mgr.effects.Keys
  for i = 0, live.Length - 1 do game.effect_mgr:DestroyEffect(live[i]) end
end

function Screen.Tour(wait)
  wait(WARNING_SECONDS + 0.57)
end

return Screen
