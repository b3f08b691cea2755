-- An updater that downloads nothing: it runs the game's scripts from where they are.

Tessark.Util.lua_path = Engine.Application.data_folder .. "/scripts"
require "values"

function Main() Tessark.GameMgr.instance:GotoState(3) end
function Update() end
