-- The updater that is packaged with the app.

Tessark.Util.lua_path = Engine.Application.data_folder .. "/scripts"
require "values"

function Main()
  Tessark.GameMgr.instance:GotoState(3)
end

function Update() end
