-- The script benchmark needs a host that has started, and nothing of a game.

require "values"

for name in ("Main Update LateUpdate FixedUpdate OnGUI OnPause OnLevelWasLoaded"):gmatch("%S+") do
  _G[name] = function() end
end
