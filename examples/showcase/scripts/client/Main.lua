-- The showcase game. Two environment variables steer it:
--   SHOWCASE_SCREEN  the one screen to show
--   SHOWCASE_TOUR    a folder: tour the screens and save their pictures there

require "values"
local Menu = require "client.menu"
local Stage = require "client.stage"
local Tour = require "client.tour"
local screens = require "screens.list"

local step_tour

function Main()
  local only, folder = os.getenv("SHOWCASE_SCREEN"), os.getenv("SHOWCASE_TOUR")
  if folder then
    step_tour = Tour.Start(only and {only} or screens, folder)
  else
    Menu.Open(screens, only)
  end
end

function Update(seconds)
  if step_tour then step_tour() end
  Stage.Update(seconds)
end

function LateUpdate() end
function FixedUpdate() end
function OnGUI() end
function OnPause() end
function OnLevelWasLoaded() end

function Destroy()
  Menu.Close()
  Stage.Close()
end
