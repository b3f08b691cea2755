-- The updater: brings the scripts and bundles up to date, and starts the game. It is the only
-- script that is packaged with the app, so it needs no other.
--
-- An update may be killed at any moment. Files are therefore gathered and checked in a staging
-- folder; renaming the list there to "ready" commits them; and only then are they moved into
-- place. The next start finishes a committed update even when the server is gone.

local Util, Application, Time = Tessark.Util, Engine.Application, Engine.Time
local game = Tessark.GameMgr.instance

local GAME_STATE = 3
local DOWNLOADS_AT_ONCE = 8
local RETRY_SECONDS = 5

local staging = Application.persistent_folder .. "/staging/" .. game.platform_folder_name
local ready_list = staging .. "ready"
local installed_list = game.lua_path .. "updater_filelist"

-- As much of a value library as the host asks of an updater.
for _, name in ipairs{"Vector2", "Vector3", "Quaternion", "Color"} do
  _G[name] = {New = function(...) return {...} end, Get = unpack}
end

local view

local function show(text, progress)
  view = view or Engine.Object.Instantiate(Engine.Assets.Load("updater.json"))
  local function part(path, class) return view.transform:Find(path).object:GetComponent(class.GetClassType()) end
  part("Status", Engine.UI.Text).text = text
  part("Track/Fill", Engine.UI.RectTransform).anchor_max = Vector2.New(progress, 1)
end

-- A base without a scheme is a folder of the app.
local function download(path)
  local base = game.download_url
  if not base:find("://", 1, true) then base = "file://" .. Application.data_folder .. "/" .. base end
  return Tessark.WWWEx(base .. path)
end

-- Where a published file is installed; nil for a path that leads anywhere else.
local function place_of(path)
  if path:find("[^%w_./-]") or path:find("..", 1, true) then return end
  for from, to in pairs{[game.lua_download_path] = game.lua_path,
                        [game.bundle_download_path] = game.bundle_path} do
    if path:sub(1, #from) == from then return to .. path:sub(#from + 1) end
  end
end

local function parse(list)
  local files = {}
  for md5, size, path in list:gmatch("(%x+) (%d+) ([^\r\n]+)") do
    local place = place_of(path) or error("the file list names " .. path, 0)
    files[#files + 1] = {md5 = md5, size = tonumber(size), path = path, place = place,
                         staged = staging .. Util.md5(path)}
  end
  return files
end

local function holds(path, file)
  return Util.IsFileExists(path) and Util.md5file(path) == file.md5
end

local function replace(path, text)
  Util.WriteFile(path .. ".new", text)
  assert(os.rename(path .. ".new", path))
end

-- Moves a committed update into place. Doing any part of it again does no harm.
local function install()
  if not Util.IsFileExists(ready_list) then return end
  local wanted = {}
  for _, file in ipairs(parse(Util.ReadFile(ready_list))) do
    wanted[file.place] = true
    if holds(file.staged, file) then
      Util.CreateDirectory(file.place:match(".*/"))
      assert(os.rename(file.staged, file.place))
    end
  end
  -- A list from a run as another platform names nothing that could be deleted.
  local known, before = pcall(function() return parse(Util.ReadFile(installed_list)) end)
  for _, file in ipairs(known and before or {}) do
    if not wanted[file.place] then Util.DeleteFile(file.place) end
  end
  assert(os.rename(ready_list, installed_list))
  Util.DeleteDirectory(staging)
end

local function finish(www, on_progress)
  while not www.isDone do
    on_progress()
    coroutine.yield()
  end
  if www.error then error(www.url .. ": " .. www.error, 0) end
end

local function stage(files)
  local total, done, running = 0, 0, {}
  for _, file in ipairs(files) do total = total + file.size end
  for i, file in ipairs(files) do
    for ahead = i, math.min(i + DOWNLOADS_AT_ONCE - 1, #files) do
      running[ahead] = running[ahead] or download(files[ahead].path)
    end
    local www = running[i]
    finish(www, function()
      show(("Downloading %d of %d"):format(i, #files), (done + www.bytesDownloaded) / (total + 1))
    end)
    Util.WriteWWWToFile(file.staged, www.www)
    www:Dispose()
    if not holds(file.staged, file) then error(file.path .. " has the wrong MD5", 0) end
    done = done + file.size
  end
end

local function update()
  install()
  local www = download(game.platform_folder_name .. "filelist")
  finish(www, function() show("Looking for updates", 0) end)
  local list = www.text
  if not list:find("\nend%s*$") then error(www.url .. " is not a whole file list", 0) end

  local missing = {}
  for _, file in ipairs(parse(list)) do
    if not holds(file.place, file) and not holds(file.staged, file) then missing[#missing + 1] = file end
  end
  Util.CreateDirectory(staging)
  stage(missing)
  replace(ready_list, list)
  install()
  game.is_lua_downloaded = true
  Debugger.Log("updater: fetched {0} files, of {1} listed; the others were installed already",
               #missing, #parse(list))
end

local function has_game()
  -- Under its own name or under its stored one.
  return Util.IsFileExists(Util.LuaPath("client/Main.lua")) and not Util.IsFileExists(ready_list)
end

local function run()
  while true do
    local updated, reason = pcall(update)
    if updated then break end
    Debugger.LogWarning("updater: {0}", reason)
    if has_game() then break end
    show("The game could not be downloaded. Trying again.", 0)
    local retry = Time.real_time + RETRY_SECONDS
    repeat coroutine.yield() until Time.real_time >= retry
  end
  -- The host compares this with the packaged configuration, and so notices a new app.
  replace(Application.persistent_folder .. "/config", game.app_config.text)
  game:GotoState(GAME_STATE)
  while true do coroutine.yield() end
end

local step

function Main(is_backup)
  if is_backup then Debugger.LogWarning("updater: running the backup") end
  step = coroutine.wrap(run)
end

function Update() step() end

function Destroy() Engine.Object.Destroy(view) end
