#include "model/TStringTools.h"

#include "tests/support/Maps.h"

namespace {

using TTexts = std::vector<std::string>;

TEST(TStringTools, OnlyOneAndZeroAreTruthValues) {
    EXPECT_TRUE(TStringTools::StgToBool("1"));
    EXPECT_FALSE(TStringTools::StgToBool("0"));
    for (const char* StgText : {"", "01", " 1", "true"}) {
        EXPECT_FAILS(TStringTools::StgToBool(StgText),
                     "Invalid boolean string in TStringTools::HasSubstring");
    }
}

TEST(TStringTools, SearchAndReplaceAreExactAndAlwaysEnd) {
    EXPECT_TRUE(TStringTools::HasSubstring("", ""));
    EXPECT_FALSE(TStringTools::HasSubstring("abc", "B"));
    EXPECT_EQ(TStringTools::FindAndReplace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(TStringTools::FindAndReplace("1-2--3", "-", " -"), "1 -2 - -3");
    EXPECT_EQ(TStringTools::FindAndReplace("abc", "", "x"), "abc");
}

TEST(TStringTools, TrimAndToUpperTouchOnlyBlanksAndLetters) {
    const std::pair<std::string, std::string> VecCases[] = {
        {"", ""}, {"   ", ""}, {"  a z  ", "A Z"}, {" \t`{\xE4\n ", "\t`{\xE4\n"}};
    for (auto [StgText, StgExpected] : VecCases) {
        TStringTools::Trim(StgText);
        TStringTools::ToUpper(StgText);
        EXPECT_EQ(StgText, StgExpected);
    }
}

TEST(TStringTools, TokensAreNeverEmptyAndReplaceEarlierOnes) {
    TTexts VecTokens;
    TStringTools::Tokenize("  a ,\xFF b\tc ", VecTokens, " ,\xFF");
    EXPECT_EQ(VecTokens, (TTexts{"a", "b\tc"}));
    TStringTools::Tokenize("a b", VecTokens, "");
    EXPECT_EQ(VecTokens, TTexts{"a b"});
    TStringTools::Tokenize("  ", VecTokens, " ");
    EXPECT_EQ(VecTokens, TTexts{});
}

TEST(TStringTools, OnlyDoublesAreCutToSixDigits) {
    EXPECT_EQ(TStringTools::ToString(-1234567L), "-1234567");
    EXPECT_EQ(TStringTools::ToString(1234567), "1234567");
    EXPECT_EQ(TStringTools::ToString(1234567.0), "1.23457e+06");
}

} // namespace
