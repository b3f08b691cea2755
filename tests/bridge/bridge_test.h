#pragma once

#include "support/host_test.h"

namespace Tessark {

/// A test whose scripts have the bridge as `sdk`, and a table `receiver` that it can register.
class BridgeTest : public HostTest {
 protected:
  /// Leaves the bridge started, with an empty queue and the receiver registered.
  void Connect() {
    Prepare();
    Lua("sdk:RegisterLuaObj(receiver)");
    RunFrames();
    Take();
  }

  void Prepare() {
    launch.screen_width = launch.screen_height = 32;
    Lua(R"(
      sdk, heard = Tessark.SDK.Instance, {}
      receiver = setmetatable({}, {__index = {RecvFromSDK = function(self, text, ...)
        same(self, receiver)
        heard[#heard + 1], further = text, {n = select("#", ...), ...}
        if react then react(text) end
      end}})
      function send(name, key, value, ...)
        local parameters = Tessark.Util.NewStringObjectDictionary()
        if key then parameters:Add(key, value) end
        sdk:CallLuaFunc(name, parameters, ...)
      end)");
  }

  /// The messages since the last call, a line each, cut down to "name parameters".
  std::string Take() {
    return Lua(R"lua(
      local lines = {}
      for i, text in ipairs(heard) do
        lines[i] = text:gsub('^{"func_name":"(.-)","param":(.*)}$', "%1 %2")
      end
      heard = {}
      return table.concat(lines, "\n"))lua");
  }

  /// Runs the code, and gives the messages of the next frame; none may come earlier.
  std::string AnswerTo(std::string_view code) {
    Lua(code);
    EXPECT_EQ(Take(), "") << code;
    RunFrames();
    return Take();
  }
};

}  // namespace Tessark
