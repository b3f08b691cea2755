-- Shows what the updater has installed, and a card out of the bundle that it has fetched.

local Util = Tessark.Util

local screen = {title = "Updates and bundles",
                hint = "Change a script, and run the showcase again: the updater fetches it."}

local canvas, loader, bundle

local function text_of(transform, name)
  return transform:Find(name).object:GetComponent(Engine.UI.Text.GetClassType())
end

function screen.Open(root)
  local game = Tessark.GameMgr.instance
  canvas = root.transform
  -- Each path within the platform's folder, which is the same on every line.
  local lines, platform = {}, #game.platform_folder_name
  for md5, size, path in Util.ReadFile(game.lua_path .. "updater_filelist"):gmatch("(%x+) (%d+) (%S+)") do
    local line = ("<color=#7f8ca0>%s</color>  %s  %d B"):format(md5:sub(1, 8), path:sub(platform + 1), size)
    table.insert(lines, line)
  end
  text_of(canvas, "Files").text = ("These %d files are installed from %s%s\n\n%s"):format(
      #lines, game.download_url, game.platform_folder_name, table.concat(lines, "\n"))
  loader = Util.LoadFromStreamAsync(game.bundle_path .. "showcase.bundle")
end

function screen.Update()
  local request = loader and loader.resBundleCreateRequest
  if not (request and request.is_done) then return end
  loader:Dispose()
  loader = nil
  bundle = assert(request.bundle, request.error)
  local card = Engine.Object.Instantiate(bundle:Load("card.json")).transform
  card:SetParent(canvas, false)
  text_of(card, "Note").text = bundle:Load("note.txt").text
end

function screen.Close()
  if loader then loader:Dispose() end
  if bundle then bundle:Unload(true) end
  canvas, loader, bundle = nil, nil, nil
end

return screen
