#pragma once

#include <gmock/gmock.h>

#include "support/test_app.h"

namespace Tessark {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// A test on the real host. It fails on any logged error that it has not taken, the ending of the
/// app included. Set TESSARK_TEST_LOG to see the log.
class HostTest : public testing::Test, public TestApp {
 protected:
  void TearDown() override {
    Stop();
    EXPECT_THAT(TakeErrors(), IsEmpty());
  }
};

/// Matches a callable that throws a failure whose message contains `text`.
inline auto FailsWith(const std::string& text) {
  return testing::ThrowsMessage<std::exception>(HasSubstr(text));
}

/// Matches a vector within `margin` of `wanted`.
MATCHER_P2(IsNear, wanted, margin, "") { return Distance(arg, wanted) <= margin; }

template <class V>
auto IsNear(const V& wanted) {
  return IsNear(wanted, 1e-4f);
}

}  // namespace Tessark

namespace glm {

template <int N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
  for (int i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
  *out << ")";
}

}  // namespace glm
