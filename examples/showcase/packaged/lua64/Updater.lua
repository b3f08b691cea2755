-- The updater: brings the scripts and bundles up to date, and starts the game. It is the only
-- script that is packaged with the app, so it needs no other.
--
-- An update may be killed at any moment, and the power may fail. Files are therefore gathered and
-- checked in a staging folder, each written so that it survives a power loss; writing the list
-- there as "ready" commits them; and only then are they moved into place. The next start finishes
-- a committed update even when the server is gone. Nothing is committed that cannot be installed,
-- and what a failed update has staged is removed. A power loss may keep any of the changes to a
-- folder that was not synced after them, and drop the others, so each step syncs the folders that
-- it changed before the step that counts on them.

local Util, Application, Time, Download = Tessark.Util, Engine.Application, Engine.Time,
                                          Engine.Download
local game = Tessark.GameMgr.instance

local GAME_STATE = 3
local DOWNLOADS_AT_ONCE = 8
local RETRY_SECONDS = 5
-- Far more than the list of any game; a server that sends more is not sending a list.
local LIST_LIMIT = 4 * 1024 * 1024
-- Far longer and deeper than the paths of any game; bounding them keeps the reading of a list in
-- time and memory linear in its size.
local PATH_LIMIT, FOLDERS_LIMIT = 1024, 32
local FILE_LINE = "^(" .. ("%x"):rep(32) .. ") (%d+) (.+)$"
-- After the first `Download.stall_seconds`, a download that has not averaged this many bytes a
-- second is given up, so that no server can hold the app by dripping bytes.
local SLOWEST_RATE = 4 * 1024

local staging = Application.persistent_folder .. "/staging/" .. game.platform_folder_name
local ready_list = staging .. "ready"
local installed_list = game.lua_path .. "updater_filelist"

-- As much of a value library as the host asks of an updater.
for _, name in ipairs{"Vector2", "Vector3", "Quaternion", "Color"} do
  _G[name] = {New = function(...) return {...} end, Get = unpack}
end

local view, unshown

-- Progress that cannot be shown is no reason to stop.
local function show(text, progress)
  local shown, reason = pcall(function()
    view = view or Engine.Object.Instantiate(Engine.Assets.Load("updater.json"))
    local function part(path, class) return view.transform:Find(path).object:GetComponent(class.GetClassType()) end
    part("Status", Engine.UI.Text).text = text
    part("Track/Fill", Engine.UI.RectTransform).anchor_max = Vector2.New(progress, 1)
  end)
  if not shown and not unshown then Debugger.LogWarning("updater: no progress is shown: {0}", reason) end
  unshown = unshown or not shown
end

-- Fetches at most `limit` bytes, into `file` when one is given and else into memory. A base
-- without a scheme is a folder of the app.
local function download(path, limit, file)
  local base = game.download_url
  if not base:find("://", 1, true) then base = "file://" .. Application.data_folder .. "/" .. base end
  local www = Tessark.WWWEx(base .. path)
  www.www.size_limit = limit
  if file then www.www.file = file end
  return www
end

-- Each folder of the server, and the folder that its files are installed in.
local roots = {{game.lua_download_path, game.lua_path}, {game.bundle_download_path, game.bundle_path}}

-- Where a published file is installed; nil for a path that leads anywhere else.
local function place_of(path)
  if path:find("[^%w_./-]") or path:find("..", 1, true) then return end
  for _, root in ipairs(roots) do
    local from, to = root[1], root[2]
    local rest = "/" .. path:sub(#from + 1) .. "/"
    if path:sub(1, #from) == from and #rest > 2 and not rest:find("//", 1, true) and
       not rest:find("/./", 1, true) then
      return to .. path:sub(#from + 1)
    end
  end
end

-- The folders that lead to a place, below the folder that it is installed in.
local function folders_of(place)
  local root = place:sub(1, #game.lua_path) == game.lua_path and game.lua_path or game.bundle_path
  local folders = {}
  local slash = place:find("/", #root + 1, true)
  while slash do
    folders[#folders + 1] = place:sub(1, slash - 1)
    slash = place:find("/", slash + 1, true)
  end
  return folders
end

-- How many times `text` holds `part`.
local function count(text, part)
  local found, at = 0, text:find(part, 1, true)
  while at do found, at = found + 1, text:find(part, at + 1, true) end
  return found
end

-- The files of a whole list, whose every line is "<md5> <size> <path>" and whose last is "end".
-- Fails for anything else, and for a list that names a place twice or a place inside another.
-- Each file's staged name costs a hash, which a list of the installed files does without.
local function parse(list, installed)
  local files, places, folders, number, whole, start = {}, {}, {}, 0, false, 1
  while start <= #list do
    local stop = list:find("\n", start, true) or #list + 1
    local line = list:sub(start, stop - 1)
    start, number = stop + 1, number + 1
    if line:byte(-1) == 13 then line = line:sub(1, -2) end
    if whole and line ~= "" then error("the file list goes on after its end", 0) end
    if line == "end" then whole = true elseif not whole then
      local md5, size, path = line:match(FILE_LINE)
      if not md5 then error(("line %d of the file list is not a file"):format(number), 0) end
      if #path > PATH_LIMIT or count(path, "/") > FOLDERS_LIMIT then
        error(("line %d of the file list names a path longer than %d bytes or %d folders"):format(
                number, PATH_LIMIT, FOLDERS_LIMIT), 0)
      end
      local place = place_of(path) or error("the file list names " .. path, 0)
      if places[place] then error("the file list names " .. path .. " twice", 0) end
      places[place] = true
      for _, folder in ipairs(folders_of(place)) do folders[folder] = path end
      files[#files + 1] = {md5 = md5:lower(), size = tonumber(size), path = path, place = place,
                           staged = not installed and staging .. Util.md5(path) or nil}
    end
  end
  if not whole then error("the file list is not whole", 0) end
  for place in pairs(places) do
    if folders[place] then error("the file list puts " .. folders[place] .. " inside a file", 0) end
  end
  return files
end

-- The installed files, from what the last update installed. A list that cannot be read names
-- nothing, and so nothing is deleted for it. Each list is read once.
local installed_text, installed_files
local function installed()
  local known, text = pcall(Util.ReadFile, installed_list)
  if not known then return {} end
  if text ~= installed_text then
    local parsed, files = pcall(parse, text, true)
    installed_text, installed_files = text, parsed and files or {}
  end
  return installed_files
end

-- The MD5 of each file that this run has hashed, downloaded or moved, by path, so that no file is
-- read to be hashed more than once: a big one would hold up a frame.
local known = {}

local function holds(path, file)
  if not known[path] and Util.IsFileExists(path) then known[path] = Util.md5file(path) end
  return known[path] == file.md5
end

-- Moves what `known` says of one path to another, or forgets it when there is no other.
local function moved(from, to)
  if to then known[to] = known[from] end
  known[from] = nil
end

-- Fails unless every file can be moved into place: no place is a folder, and no folder on the
-- way to one is a file that stays.
local function check_installable(files, gone)
  for _, file in ipairs(files) do
    if Util.IsDirectoryExists(file.place) then error(file.path .. " would replace a folder", 0) end
    for _, folder in ipairs(folders_of(file.place)) do
      if Util.IsFileExists(folder) and not gone[folder] then
        error(file.path .. " would be inside the file " .. folder, 0)
      end
    end
  end
end

-- The installed files that a list does not name.
local function leaving(files)
  local wanted, gone = {}, {}
  for _, file in ipairs(files) do wanted[file.place] = true end
  for _, file in ipairs(installed()) do
    if not wanted[file.place] then gone[file.place] = true end
  end
  return gone
end

local function discard_staging()
  if Util.IsDirectoryExists(staging) then Util.DeleteDirectory(staging) end
  for path in pairs(known) do
    if path:sub(1, #staging) == staging then known[path] = nil end
  end
end

-- The files of the committed update and the installed files that it drops, or an error when it
-- cannot be installed.
local function committed()
  local files = parse(Util.ReadFile(ready_list))
  local gone = leaving(files)
  check_installable(files, gone)
  for _, file in ipairs(files) do
    if not holds(file.place, file) and not holds(file.staged, file) then
      error(file.path .. " is not staged whole", 0)
    end
  end
  return files, gone
end

-- Moves a committed update into place. Doing any part of it again does no harm. A commit that
-- cannot be finished changes nothing and is dropped, so that a new list can repair it.
local function install()
  if not Util.IsFileExists(ready_list) then return end
  local usable, files, gone = pcall(committed)
  if not usable then
    Debugger.LogWarning("updater: the committed update is dropped: {0}", files)
    return discard_staging()
  end
  -- A run that was killed may have renamed `ready` into place without syncing its folder: the
  -- commit must last before the moves that count on it do.
  Util.SyncFolder(staging)
  Util.SyncFolder(Application.persistent_folder .. "/staging")
  Util.SyncFolder(Application.persistent_folder)
  local changed = {}
  for place in pairs(gone) do
    Util.DeleteFile(place)
    moved(place)
    changed[place:match(".*/")] = true
  end
  for _, file in ipairs(files) do
    if Util.IsFileExists(file.staged) then
      local folder = file.place:match(".*/")
      Util.CreateDirectory(folder)
      assert(os.rename(file.staged, file.place))
      moved(file.staged, file.place)
      changed[folder] = true
    end
  end
  -- Once the installed list names the new release, no later update would know of a dropped file
  -- that came back, nor of an old one that a move had not yet replaced. A folder that is not there
  -- holds neither, and could never be synced.
  for folder in pairs(changed) do
    if Util.IsDirectoryExists(folder) then Util.SyncFolder(folder) end
  end
  assert(os.rename(ready_list, installed_list))
  -- The commit must outlast the staging folder that held it.
  Util.SyncFolder(game.lua_path)
  discard_staging()
end

-- Waits for a download of `size` bytes, or of a list when there is no size. The time allowed counts
-- from the start of the wait, so that downloads started ahead share the network without hurry.
local function fetch(www, size, on_progress)
  local started = Time.real_time
  while not www.isDone do
    local allowed = Download.stall_seconds + math.max(size or 0, www.bytesDownloaded) / SLOWEST_RATE
    if Time.real_time - started > allowed then
      www:Dispose()
      error(www.url .. ": the server is too slow", 0)
    end
    on_progress()
    coroutine.yield()
  end
  if www.error then error(www.url .. ": " .. www.error, 0) end
end

local function stage_each(files, running)
  local total, done = 0, 0
  for _, file in ipairs(files) do total = total + file.size end
  for i, file in ipairs(files) do
    for ahead = i, math.min(i + DOWNLOADS_AT_ONCE - 1, #files) do
      local coming = files[ahead]
      -- Each goes straight into its staged file, so that memory holds none of them whole.
      running[ahead] = running[ahead] or download(coming.path, coming.size, coming.staged)
    end
    local www = running[i]
    fetch(www, file.size, function()
      show(("Downloading %d of %d"):format(i, #files), (done + www.bytesDownloaded) / (total + 1))
    end)
    -- Hashed as it arrived, which a big file needs: hashing it now would hold up a frame.
    known[file.staged] = www.www.md5
    www:Dispose()
    if not holds(file.staged, file) then error(file.path .. " has the wrong MD5", 0) end
    done = done + file.size
  end
end

local function stage(files)
  local running = {}
  local staged, reason = pcall(stage_each, files, running)
  for _, www in pairs(running) do www:Dispose() end
  if not staged then error(reason, 0) end
end

local function update()
  install()
  local www = download(game.platform_folder_name .. "filelist", LIST_LIMIT)
  fetch(www, nil, function() show("Looking for updates", 0) end)
  local list = www.text
  www:Dispose()
  local files = parse(list)
  check_installable(files, leaving(files))

  local missing = {}
  for _, file in ipairs(files) do
    if not holds(file.place, file) and not holds(file.staged, file) then missing[#missing + 1] = file end
  end
  Util.CreateDirectory(staging)
  stage(missing)
  Util.WriteFileAtomically(ready_list, list)
  install()
  game.is_lua_downloaded = true
  Debugger.Log("updater: fetched {0} files, of {1} listed; the others were installed already",
               #missing, #files)
end

local function has_game()
  -- Under its own name or under its stored one.
  return Util.IsFileExists(Util.LuaPath("client/Main.lua")) and not Util.IsFileExists(ready_list)
end

-- Whatever fails is logged, and the start goes on.
local function try(what, work, ...)
  local done, reason = pcall(work, ...)
  if not done then Debugger.LogWarning("updater: {0}: {1}", what, reason) end
  return done
end

local function run()
  while not try("the update failed", update) do
    -- A committed update is finished by the next try; anything else staged is of no more use.
    if not Util.IsFileExists(ready_list) then try("the staging folder stays", discard_staging) end
    if has_game() then break end
    show("The game could not be downloaded. Trying again.", 0)
    local retry = Time.real_time + RETRY_SECONDS
    repeat coroutine.yield() until Time.real_time >= retry
  end
  -- The host compares this with the packaged configuration, and so notices a new app.
  try("the configuration is not saved", function()
    Util.WriteFileAtomically(Application.persistent_folder .. "/config", game.app_config.text)
  end)
  game:GotoState(GAME_STATE)
  while true do coroutine.yield() end
end

local step

function Main(is_backup)
  if is_backup then Debugger.LogWarning("updater: running the backup") end
  step = coroutine.wrap(run)
end

function Update() step() end

-- Destroying takes effect at the end of the frame, which is the game's first: hidden now, the view
-- never shows over the game.
function Destroy()
  if not view then return end
  view:SetActive(false)
  Engine.Object.Destroy(view)
end
