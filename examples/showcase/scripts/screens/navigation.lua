-- Tap a cell and the red figure walks the found path; the blue one flies along a waypoint path.

local Input, Physics = Engine.Input, Engine.Physics

local Screen = {title = "Path finding",
                hint = "Tap a cell, and the red figure walks the path to it."}

-- The first row is the nearest; "#" is a wall.
local MAP = {
  "...........",
  "..#####....",
  "......#..#.",
  "####..#..#.",
  "......#..#.",
  "..#####..#.",
  ".........#.",
  ".######..##",
  "......#....",
  "###...####.",
  "...........",
  "..####..#..",
  "........#..",
}
local STEP_SECONDS = 0.16
local PATH_COLOR = Color(1, 0.85, 0.35)

local finder, mover, camera, walker, flyer, tiles, marked, route, flight

local function ground_color(row, column)
  local shade = (row + column) % 2 * 0.06
  return Color(0.3 + shade, 0.55 + shade, 0.3 + shade)
end

local function copy_of(original, position)
  local copy = Engine.Object.Instantiate(original.object)
  copy.transform:SetParent(original.parent, false)
  copy.transform.position = position
  copy:SetActive(true)
  return copy
end

local function build_map(tile)
  finder = Tessark.AStar(#MAP, #MAP[1], 1000)
  for _, step in ipairs{{1, 0}, {0, 1}, {-1, 0}, {0, -1}} do finder:AddDirectionInfo(step[1], step[2]) end
  tiles = {}
  for row = 0, #MAP - 1 do
    tiles[row] = {}
    for column = 0, #MAP[1] - 1 do
      local is_wall = MAP[row + 1]:sub(column + 1, column + 1) == "#"
      local height = 0.3 * math.sin(row * 0.7) * math.cos(column * 0.6) + (is_wall and 0.6 or 0)
      local cell = copy_of(tile, Vector3(column, height - 0.5, row))
      tiles[row][column] = cell:GetComponent(Engine.MeshRenderer.GetClassType()).material
      tiles[row][column].color = is_wall and Color(0.5, 0.48, 0.52) or ground_color(row, column)
      finder:SetMapPoint(row, column, is_wall and 1 or 0)
    end
  end
end

local function cell_of(position)
  return math.floor(position.z + 0.5), math.floor(position.x + 0.5)
end

local function walk_to(row, column)
  local from_row, from_column = cell_of(walker.position)
  local path = finder:GetPath(from_row, from_column, row, column)
  if not path then return end
  for _, step in ipairs(marked) do tiles[step.x][step.y].color = ground_color(step.x, step.y) end
  marked, route = {}, {}
  for i = 0, path.Length - 1 do
    marked[i + 1], route[i + 1] = path[i], Vector3(path[i].y, walker.position.y, path[i].x)
    tiles[path[i].x][path[i].y].color = PATH_COLOR
  end
end

function Screen.Open(root)
  local function child(name) return root.transform:Find(name) end
  mover, walker, flyer = Tessark.GameMgr.instance.move_mgr, child "Walker", child "Flyer"
  camera = child("Camera"):GetComponent(Engine.Camera.GetClassType())
  marked, route = {}, {}
  build_map(child "Tile")

  local waypoints = child("Waypoints"):GetComponent(FollowPath.GetClassType())
  waypoints:CheckInitPoints()
  flight = {points = waypoints:GetBerzierPointsArray(16), at = 0}
  for i = 1, flight.points.Length - 1 do copy_of(child "Dot", flight.points[i]) end
  flyer.position = flight.points[0]
end

function Screen.Update()
  if Input.WasButtonPressed(0) then
    local hit = Physics.Raycast(camera:ScreenPointToRay(Input.mouse_position))
    if hit then walk_to(cell_of(hit.transform.position)) end
  end
  if route[1] and not mover.move_list:Contains(walker) then
    mover:MoveTo(walker, table.remove(route, 1), STEP_SECONDS)
  end
  if not mover.move_list:Contains(flyer) then
    flight.at = flight.at % (flight.points.Length - 1) + 1
    mover:MoveTo(flyer, flight.points[flight.at], STEP_SECONDS / 2)
  end
end

function Screen.Tour(wait)
  local target = camera:WorldToScreenPoint(Vector3(0, 0, 12))
  Input.FeedTouch(0, "Began", Vector2(target.x, target.y))
  Input.FeedTouch(0, "Ended", Vector2(target.x, target.y))
  wait(1.2)
end

return Screen
