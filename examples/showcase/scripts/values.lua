-- The value library: the tables in which vectors, colours and the like cross to and from the host.
-- The host calls New to make one and Get to take it apart, and knows one by its "class".
--
-- No New ends in `return setmetatable(...)`: the compiler gives up on a function that tail-calls it.

local setmetatable, sqrt = setmetatable, math.sqrt

local function define(name)
  local class = {class = name}
  class.__index = class
  function class:__tostring()
    return ("%s(%s)"):format(name, self.Get and table.concat({self:Get()}, ", ") or "")
  end
  setmetatable(class, {__call = function(_, ...) return class.New(...) end})
  _G[name] = class
end

for name in ("Vector2 Vector3 Vector4 Quaternion Color Ray Bounds Raycast Touch"):gmatch("%S+") do
  define(name)
end

local Vector2, Vector3, Vector4, Quaternion, Color = Vector2, Vector3, Vector4, Quaternion, Color

function Vector2.New(x, y)
  local v = setmetatable({x = x or 0, y = y or 0}, Vector2)
  return v
end
function Vector2.Get(v) return v.x, v.y end
function Vector2.__add(a, b) return Vector2.New(a.x + b.x, a.y + b.y) end
function Vector2.__sub(a, b) return Vector2.New(a.x - b.x, a.y - b.y) end
function Vector2.__mul(v, factor) return Vector2.New(v.x * factor, v.y * factor) end
function Vector2.__eq(a, b) return a.x == b.x and a.y == b.y end

function Vector3.New(x, y, z)
  local v = setmetatable({x = x or 0, y = y or 0, z = z or 0}, Vector3)
  return v
end
function Vector3.Get(v) return v.x, v.y, v.z end
function Vector3.Magnitude(v) return sqrt(v.x * v.x + v.y * v.y + v.z * v.z) end
function Vector3.__add(a, b) return Vector3.New(a.x + b.x, a.y + b.y, a.z + b.z) end
function Vector3.__sub(a, b) return Vector3.New(a.x - b.x, a.y - b.y, a.z - b.z) end
function Vector3.__mul(v, factor) return Vector3.New(v.x * factor, v.y * factor, v.z * factor) end
function Vector3.__eq(a, b) return a.x == b.x and a.y == b.y and a.z == b.z end

function Vector4.New(x, y, z, w)
  local v = setmetatable({x = x or 0, y = y or 0, z = z or 0, w = w or 0}, Vector4)
  return v
end
function Vector4.Get(v) return v.x, v.y, v.z, v.w end

function Quaternion.New(x, y, z, w)
  local q = setmetatable({x = x or 0, y = y or 0, z = z or 0, w = w or 1}, Quaternion)
  return q
end
function Quaternion.Get(q) return q.x, q.y, q.z, q.w end

-- Degrees, applied about z, then x, then y.
function Quaternion.Euler(x, y, z)
  local function half(degrees) return math.sin(math.rad(degrees) / 2), math.cos(math.rad(degrees) / 2) end
  local sx, cx = half(x)
  local sy, cy = half(y)
  local sz, cz = half(z)
  return Quaternion.New(cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
                        cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz)
end

function Color.New(r, g, b, a)
  local c = setmetatable({r = r or 0, g = g or 0, b = b or 0, a = a or 1}, Color)
  return c
end
function Color.Get(c) return c.r, c.g, c.b, c.a end

function Ray.New(direction, origin)
  local ray = setmetatable({direction = direction, origin = origin}, Ray)
  return ray
end
function Ray.Get(ray)
  local o, d = ray.origin, ray.direction
  return o.x, o.y, o.z, d.x, d.y, d.z
end

function Bounds.New(center, size)
  local bounds = setmetatable({center = center, size = size}, Bounds)
  return bounds
end
function Bounds.Get(bounds)
  local c, s = bounds.center, bounds.size
  return c.x, c.y, c.z, s.x, s.y, s.z
end

function Raycast.New(collider, distance, normal, point, rigid_body, transform)
  local hit = setmetatable({collider = collider, distance = distance, normal = normal, point = point,
                            rigid_body = rigid_body, transform = transform}, Raycast)
  return hit
end

function Touch.New(finger_id, position, raw_position, delta_position, delta_time, tap_count, phase)
  local touch = setmetatable({finger_id = finger_id, position = position, raw_position = raw_position,
                              delta_position = delta_position, delta_time = delta_time,
                              tap_count = tap_count, phase = phase}, Touch)
  return touch
end
