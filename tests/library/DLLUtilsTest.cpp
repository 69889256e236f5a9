#include "library/DLLUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace std::string_literals;

TEST(DLLUtils, NumbersSurviveTheTripThroughAnArray) {
    EXPECT_EQ(DblArrayToVector(DblVectorToArray({1.5, 2.5, 3.5}).get(), 2),
              (std::vector{1.5, 2.5}));
    EXPECT_EQ(LngArrayToVector(LngVectorToArray({3, -7}).get(), 2), (std::vector{3, -7}));
    EXPECT_TRUE(DblArrayToVector(nullptr, -1).empty());
    EXPECT_NE(DblVectorToArray({}), nullptr);
}

TEST(DLLUtils, TextsEndAtTheirFirstNulAndAreNeverNull) {
    const auto PtrTexts = StgVectorToArray({"abc", "d\0e"s, ""});
    const char* const VecTexts[] = {PtrTexts[0].get(), PtrTexts[1].get(), PtrTexts[2].get(),
                                    nullptr};
    EXPECT_EQ(StgArrayToVector(VecTexts, 3), (std::vector{"abc"s, "d"s, ""s}));
    EXPECT_THROW(StgArrayToVector(VecTexts, 4), std::invalid_argument);
}

TEST(DLLUtils, CommasStandOnlyBetweenElements) {
    EXPECT_EQ(DblVectorToString({0.1, 1e8}), "0.1,1e+08");
    EXPECT_EQ(LngVectorToString({-100000000}), "-100000000");
    EXPECT_EQ(StgVectorToString({"", "b c", ""}), ",b c,");
    EXPECT_EQ(DblVectorToString({}), "");
}

} // namespace
