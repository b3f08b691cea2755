#include <fmt/format.h>

#include "support/host_test.h"

namespace Tessark {
namespace {

using TestAppTest = HostTest;

TEST_F(TestAppTest, NearHoldsEveryComponentToTheWantedValue) {
  Lua(R"(
    for i, case in ipairs{
      {Vector3(4, 99, 99), 4}, {Vector3(4, 4, 4.01), 4}, {Vector3(1, 2, 3), Vector3(1, 2, 4)},
      {Quaternion(0, 0, 0, 1), Quaternion(0, 0, 0, 0.9)}, {Color(1, 1, 1, 0), Color(1, 1, 1, 1)},
      {Vector2(1, 2), Vector3(1, 2, 0)}, {4, Vector3(4, 4, 4)}, {false, 1}, {0 / 0, 0 / 0},
      {Vector3(1, 0, 0), Vector3(1.2, 0, 0), 0.1},
    } do
      local ok, message = pcall(near, case[1], case[2], case[3])
      assert(not ok and message:find("wanted about", 1, true), "case " .. i .. " passed")
    end
    near(Vector3(4, 4, 4), 4) near(Vector3(1, 2, 3), Vector3(1.05, 2, 3), 0.1)
    near(Color(1, 0.5, 0, 1), Color(1, 0.5, 0, 1)) near(1, 1.00001)
  )");
}

TEST_F(TestAppTest, AFailingChunkNamesTheFileAndLineOfItsCall) {
  const int line = __LINE__ + 1;
  const auto wrong = [this] { Lua("\nsame(2, 3)"); };
  const auto broken = [this] { Lua("local = 1"); };
  EXPECT_THAT(wrong, FailsWith(fmt::format("tests/core/test_app_test.cpp:{} Lua:2: got 2, wanted 3",
                                           line)));
  EXPECT_THAT(broken, FailsWith(fmt::format("tests/core/test_app_test.cpp:{} Lua:1:", line + 1)));
}

}  // namespace
}  // namespace Tessark
