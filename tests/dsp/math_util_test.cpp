#include "dsp/math_util.h"

#include <gmock/gmock.h>

#include <limits>
#include <stdexcept>

#include "dsp/math_util2.h"

namespace Tessark {
namespace {

using namespace testing;
using Array = MathUtil::Array;

TEST(MathUtil, ElementWiseOperationsRunOverTheFirstArray) {
  const struct {
    Array (*with_array)(const Array&, const Array&);
    Array (*with_number)(const Array&, double);
    Array with_2_and_3;
    Array with_3;
  } cases[] = {
      {MathUtil::array_multi, MathUtil::array_multi, {12, 27}, {18, 27}},
      {MathUtil::array_add, MathUtil::array_add, {8, 12}, {9, 12}},
      {MathUtil::array_sub, MathUtil::array_sub, {4, 6}, {3, 6}},
      {MathUtil::array_divide, MathUtil::array_divide, {3, 3}, {2, 3}},
      {MathUtil::array_power, MathUtil::array_power, {36, 729}, {216, 729}},
  };
  for (const auto& operation : cases) {
    EXPECT_EQ(operation.with_array({6, 9}, {2, 3, 4}), operation.with_2_and_3);
    EXPECT_EQ(operation.with_number({6, 9}, 3), operation.with_3);
    EXPECT_THROW(operation.with_array({6, 9}, {2}), std::out_of_range);
  }
  EXPECT_THAT(MathUtil::array_power({9, -1}, 0.5), ElementsAre(3, IsNan()));
}

TEST(MathUtil, BuildsComplexArrays) {
  EXPECT_THAT(MathUtil::array_array_add({1, 2}, {{3, 4, 5}, {6, 7, 8}}),
              FieldsAre(Array{4, 6}, Array{6, 7}));
  EXPECT_THAT(MathUtil::get_complex_array({1, 2}, 0), FieldsAre(Array{1, 2}, Array{0, 0}));
  EXPECT_THAT(MathUtil::get_complex_array({1}, {2, 3, 4}, 2), FieldsAre(Array{1, 0}, Array{2, 3}));
  EXPECT_THROW(MathUtil::get_complex_array({1}, -1), std::out_of_range);
  EXPECT_THROW(MathUtil::array_abs({{1, 2}, {3}}), std::out_of_range);
}

TEST(MathUtil, IndicesAreInclusiveAndChecked) {
  constexpr int kMax = std::numeric_limits<int>::max();
  EXPECT_THAT(MathUtil::get_indexs(3, 2), IsEmpty());
  EXPECT_THAT(MathUtil::get_indexs(kMax - 1, kMax), ElementsAre(kMax - 1, kMax));
  EXPECT_THROW(MathUtil::get_indexs(kMax, -kMax), std::out_of_range);

  Array array = MathUtil::flipud({3, 2, 1});
  MathUtil::array_indexs_change(array, {7, 8}, {2, 0});
  EXPECT_THAT(MathUtil::get_array_by_indexs(array, {1, 2, 0}), ElementsAre(2, 7, 8));
  for (int outside : {-1, 3}) {
    EXPECT_THROW(MathUtil::get_array_by_indexs(array, {outside}), std::out_of_range);
    EXPECT_THROW(MathUtil::array_indexs_change(array, {1}, {outside}), std::out_of_range);
  }
  EXPECT_THROW(MathUtil::array_indexs_change(array, {1}, {0, 1}), std::out_of_range);
}

TEST(MathUtil, BothPrecisionsAgreeOnDoublingsAndWindows) {
  const std::pair<float, int> doublings[] = {{-5, 0},  {1, 0},   {1.5, 1},
                                             {200, 8}, {256, 8}, {1 << 30, 30}};
  for (const auto& [x, expected] : doublings) {
    EXPECT_EQ(MathUtil::next_p2(x), expected);
    EXPECT_EQ(MathUtil2::next_p2(x), expected);
  }
  EXPECT_THROW(MathUtil::next_p2((1 << 30) + 1), std::out_of_range);

  EXPECT_THAT(MathUtil::hamming(4), Pointwise(DoubleNear(1e-15), {0.08, 0.77, 0.77, 0.08}));
  EXPECT_THAT(MathUtil2::hamming(4), Pointwise(FloatNear(1e-6f), {0.08f, 0.77f, 0.77f, 0.08f}));
  EXPECT_THROW(MathUtil::hamming(1), std::invalid_argument);
  EXPECT_THROW(MathUtil2::hamming(1), std::invalid_argument);
}

TEST(MathUtil, SumsRunUpwardsInTheirOwnPrecision) {
  EXPECT_EQ(MathUtil::array_sum({1e17, 1, -1e17, 2}), 2);
  EXPECT_EQ(MathUtil2::array_sum({1e8f, 1, -1e8f, 2}), 2);
}

}  // namespace
}  // namespace Tessark
