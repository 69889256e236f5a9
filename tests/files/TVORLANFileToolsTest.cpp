#include "files/TVORLANFileTools.h"

#include "tests/support/Files.h"
#include "tests/support/Maps.h"

namespace {

std::unique_ptr<TMap> Load(const std::string& StgText) {
    std::istringstream Stream(StgText);
    return TVORLANFileTools::LoadVORLANFile(Stream);
}

std::string Table(const std::string& StgDataLines) {
    return "degN/degE 0.5 1.5 a b\n" + StgDataLines + "degN/degE";
}

TEST(VorlanReader, KeepsTheHeaderAndTheRowOrderAndStopsBehindTheClosingLine) {
    std::istringstream Stream("A-1\n\n B\n"
                              "degN/degE-177.5-172.5-160.0 a b\n"
                              "1 1 2 3 2.5\n"
                              "2 4 5 6 7.5\n"
                              "the degN/degE end\n"
                              "rest");
    const auto PtrMap = TVORLANFileTools::LoadVORLANFile(Stream);
    EXPECT_EQ(PtrMap->MbrStgMetadata, "\nA-1\n\n\n B\n");
    EXPECT_EQ(PtrMap->MbrVecValues, (TRows{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(Ordinates(PtrMap->MbrPtrXAxis, 'X'), (TValues{-177.5, -172.5, -160}));
    EXPECT_EQ(XEdges(PtrMap), (TValues{-180, -175, -170, -165}));
    EXPECT_EQ(YEdges(PtrMap), (TValues{0, 5, 10}));
    EXPECT_EQ(Stream.peek(), 'r');

    const auto PtrSouthward = Load(Table("0 1 2 46.5\n0 3 4 45.5\n"));
    EXPECT_EQ(PtrSouthward->MbrVecValues, (TRows{{1, 2}, {3, 4}}));
    EXPECT_EQ(YEdges(PtrSouthward), (TValues{47, 46, 45}));
}

TEST(VorlanReader, AMinusSignStartsATokenUnlessItIsAnExponents) {
    const std::pair<std::string, TValues> VecCases[] = {
        {"1.5-2.5", {1.5, -2.5}},   {"1.5E-03-2.e-1", {0.0015, -0.2}},
        {"1.5E -03", {1.5, -3}},    {"e-3", {0, -3}},
        {"--3", {0, -3}},           {"nan 0x10", {0, 0}},
        {"+1e+2 \t7\t8", {100, 7}}, {"1e999 1e-999", {DblInfinity, 0}},
    };
    for (const auto& [StgCells, VecRow] : VecCases) {
        EXPECT_EQ(Load(Table("0 " + StgCells + " 9\n"))->MbrVecValues, TRows{VecRow}) << StgCells;
    }
}

TEST(VorlanReader, CrLfEndsALineOnEveryPlatform) {
    const auto PtrMap = TVORLANFileTools::LoadVORLANFile(
        WriteFile("crlf.txt", "A\r\r\n\r\ndegN/degE 0.5 1.5 a b \r\n0 1 2 45.5 \r\ndegN/degE\r\n"));
    EXPECT_EQ(PtrMap->MbrStgMetadata, "\nA\r\n\n\n");
    EXPECT_EQ(PtrMap->MbrVecValues, (TRows{{1, 2}}));
    EXPECT_EQ(YEdges(PtrMap), (TValues{45, 46}));
}

TEST(VorlanReader, RefusesABrokenTable) {
    const std::string StgIn = " in TVORLANFileTools::LoadVORLANFile";
    const std::string StgRagged = "Data lines differ in their number of values" + StgIn;
    const std::string StgXAxis = "Length of new X axis does not match the X dimension of the map";
    const std::pair<std::string, std::string> VecCases[] = {
        {"text\n", "Column-header line not found" + StgIn},
        {"degN/degE", "Fewer than two X values found" + StgIn},
        {"degN/degE 1 a b\ndegN/degE", "Fewer than two X values found" + StgIn},
        {"degN/degE 1 2 a b\n0 1 2 3\n", "Closing marker line not found" + StgIn},
        {Table("0 1 2 3\n  \n"), "Data line is empty" + StgIn},
        {Table("0 1 2 3\n0 1 4\n"), StgRagged},
        {Table("0 1 2 3\n0 1 2 3 4\n"), StgRagged},
        {Table("0 3\n0 1 2 4\n"), StgRagged},
        {Table("0 1 2 3 4\n"), StgXAxis},
        {Table("0\t1\t2\t3\n"), StgXAxis},
    };
    for (const auto& Case : VecCases) {
        EXPECT_FAILS(Load(Case.first), Case.second) << Case.first;
    }
}

} // namespace
