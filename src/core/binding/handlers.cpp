#include "core/binding/handlers.h"

#include <fmt/core.h>

namespace Tessark {

std::string Handler::Source() const {
  // Before the chunk's own first line, which is empty, so that its lines keep their numbers.
  return fmt::format("local GETTER, SETTER, MADE_GETTER, MADE_SETTER, UNPACK = {}, {}, {}, {}, {}",
                     +kGetter, +kSetter, +kMadeGetter, +kMadeSetter, +kUnpack) +
         std::string(chunk);
}

const std::string_view kInheritChunk = R"lua(
local getmetatable, rawget, rawset = getmetatable, rawget, rawset

return function(own, name)
  local meta = getmetatable(own)
  while meta do
    local entry = rawget(meta, name)
    if entry then
      rawset(own, name, entry)
      return entry
    end
    meta = getmetatable(meta)
  end
end
)lua";

const Handler luaIndex{"Bridge_Index", R"lua(
local inherit = ...
local error, getmetatable, rawget, tostring, type = error, getmetatable, rawget, tostring, type

return function(obj, name)
  local meta = getmetatable(obj)
  local entry = rawget(meta, name) or inherit(meta, name)
  if type(entry) == "function" then return entry end
  local getter = entry and entry[GETTER]
  if getter then return getter(obj) end
  getter = entry and entry[MADE_GETTER]
  if getter then
    local make, a, b, c, d = getter(obj)
    if d then return (make(a, b, c, d)) end
    if c then return (make(a, b, c)) end
    return (make(a, b))
  end
  error("unknown member name " .. tostring(name), 2)
end
)lua"};

const Handler luaNewIndex{"Bridge_NewIndex", R"lua(
local inherit, registry = ...
local error, getmetatable, pcall, rawget, tostring, type =
  error, getmetatable, pcall, rawget, tostring, type

return function(obj, name, value)
  local meta = getmetatable(obj)
  local entry = rawget(meta, name) or inherit(meta, name)
  local setter = type(entry) == "table" and entry[SETTER]
  if setter then return setter(obj, nil, value) end
  setter = type(entry) == "table" and entry[MADE_SETTER]
  if setter then
    local unpack = registry[entry[UNPACK]]
    if unpack then return setter(obj, nil, value, pcall(unpack, value)) end
    return setter(obj, nil, value)
  end
  error("field or property " .. tostring(name) .. " does not exist", 2)
end
)lua"};

const Handler luaTableCall{"Bridge_TableCall", R"lua(
local error, getmetatable, rawget = error, getmetatable, rawget

return function(obj, ...)
  local new = rawget(getmetatable(obj), "New")
  if new then return new(...) end
  error("unknow function __call", 2)
end
)lua"};

const Handler luaEnumIndex{"Bridge_EnumIndex", R"lua(
local error, getmetatable, rawget, rawset, tostring = error, getmetatable, rawget, rawset, tostring

return function(obj, name)
  local value = rawget(obj, name)
  if value ~= nil then return value end
  local make = name ~= "__index" and rawget(getmetatable(obj), name)
  if not make then error("field " .. tostring(name) .. " does not exist", 2) end
  value = make()
  rawset(obj, name, value)
  return value
end
)lua"};

}  // namespace Tessark
