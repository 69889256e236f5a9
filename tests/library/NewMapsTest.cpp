#include "tests/support/Host.h"

#include <functional>

namespace {

using NewMaps = THost;

TEST_F(NewMaps, EachExportStoresItsResultAndLeavesItsSourcesAlone) {
    const std::pair<std::function<void()>, TRows> VecCases[] = {
        {[] { brvAdd("A", "V", "B"); }, {{2, -2, 11}, {14, -1, 90}}},
        {[] { brvSubtract("A", "V", "B"); }, {{-8.5, -18, -27}, {3.5, -1, 52}}},
        {[] { brvMultiply("V", "A", "B"); }, {{40, -9999, 1800}, {0.75, -8, 24}}},
        {[] { brvDivide("A", "V", "B"); }, {{3, -0.5, 0.375}, {0.4, -1, 2}}},
        {[] { brvScalarMultiply("A", "B", 2); }, {{3, 4, 6}, {8, -1, 120}}},
        {[] { brvScalarDivide("A", "B", 2); }, {{0.75, 1, 1.5}, {2, -1, 30}}},
        {[] { brvRoundContents("A", "B"); }, {{2, 2, 3}, {4, -1, 60}}},
        {[] { brvBilinearInterpolation("V", "B", 0.5); },
         {{-9999, -9999, -9999}, {-9999, 6.625, -9999}}},
        {[] { brvBilinearInterpolation("V", "B", 1); }, {{-9999}}},
        {[] { brvSubdivide("A", "B", 2); },
         {{1.5, 1.5, 2, 2, 3, 3},
          {1.5, 1.5, 2, 2, 3, 3},
          {4, 4, -1, -1, 60, 60},
          {4, 4, -1, -1, 60, 60}}},
        {[] { brvMask("A", "V", "B", 30, 7); }, {{1.5, 2, 7}, {4, -9999, 60}}},
        {[] { brvExtract("A", "B", 10.6, 40.9, 11.1, 40.6); }, {{2, 3}}},
        {[] { brvExtract("A", "B", 10.1, 40.9, 10.6, 40.1); }, {{1.5, 2}, {4, -1}}},
    };
    for (const auto& [Call, VecExpected] : VecCases) {
        EXPECT_RECORDS(Call(), "success");
        EXPECT_EQ(Cells("B"), VecExpected);
        brvDeleteMap("B");
    }
    EXPECT_EQ(Cells("A"), (TRows{{1.5, 2, 3}, {4, -1, 60}}));
}

TEST_F(NewMaps, AnIntersectionStoresEachPieceInItsPlace) {
    brvExtract("V", "B", 11, 40.2, 11, 40.2);
    brvIntersection("A", "B", "C", "D");
    EXPECT_EQ(Cells("D"), TRows{{30}});
    brvWriteARCGISFile("C", "out.asc");
    EXPECT_EQ(ReadFile("out.asc"), "ncols 1\nnrows 1\nxllcorner       11\nyllcorner       40\n"
                                   "cellsize 0.5\nNODATA_value -1\n60 \n");
}

TEST_F(NewMaps, ArithmeticChecksSourcesThenTheDestination) {
    const struct {
        decltype(&brvAdd) Call;
        std::string StgIn, StgResult;
    } VecCases[] = {
        {brvAdd, " in TARCGISTools::Add", ""},
        {brvSubtract, " in TARCGISTools::Subtract", "difference "},
        {brvMultiply, " in TARCGISTools::Multiply", "product "},
        {brvDivide, " in TARCGISTools::Divide", "quotient "},
    };
    for (const auto& [Call, StgIn, StgResult] : VecCases) {
        EXPECT_RECORDS(Call("B", "B", "A"), "Source map 1 does not exist" + StgIn);
        EXPECT_RECORDS(Call("A", "B", "A"), "Source map 2 does not exist" + StgIn);
        EXPECT_RECORDS(Call("A", "A", "A"), std::string("Destination map ").append(StgResult) +
                                                "already exists" + StgIn);
    }
}

TEST_F(NewMaps, NamesAreCheckedBeforeNumbers) {
    const struct {
        std::function<void(const char*)> Call;
        const char *StgAbsent, *StgTaken;
    } VecCases[] = {
        {[](const char* StgSource) { brvScalarMultiply(StgSource, "V", 0); },
         "Source map does not exist in TARCGISTools::Multiply",
         "Destination map already exists in TARCGISTools::Multiply"},
        {[](const char* StgSource) { brvScalarDivide(StgSource, "V", 0); },
         "Source map does not exist in TARCGISTools::Divide",
         "Destination map already  exists in TARCGISTools::Divide"},
        {[](const char* StgSource) { brvRoundContents(StgSource, "V"); },
         "Source map does not exist in TARCGISTools::RoundContents",
         "Destination map already exists in TARCGISTools::RoundContents"},
        {[](const char* StgSource) { brvBilinearInterpolation(StgSource, "V", 0); },
         "Source map does not exist in TARCGISTools:BilinearInterpolation",
         "Destination map already exists in TARCGISTools::BilinearInterpolation"},
        {[](const char* StgSource) { brvSubdivide(StgSource, "V", 0); },
         "Source map does not exist in TARCGISTools::Subdivide",
         "Destination map already exists in TARCGISTools::Subdivide"},
        {[](const char* StgSource) { brvMask(StgSource, StgSource, "V", 0, 0); },
         "Source map does not exist in TARCGISTools::Mask",
         "Destination map exists in TARCGISTools::Mask"},
        {[](const char* StgSource) { brvExtract(StgSource, "V", 1, 0, 0, 1); },
         "Source map does not exist in TARCGISTools::Extract",
         "Destination map exists in TARCGISTools::Extract"},
        {[](const char* StgSource) { brvIntersection(StgSource, StgSource, "V", "V"); },
         "Source map 1 does not exist in TARCGISTools::Intersection",
         "Destination map 1 already exists in TARCGISTools::Intersection"},
    };
    for (const auto& [Call, StgAbsent, StgTaken] : VecCases) {
        EXPECT_RECORDS(Call("B"), StgAbsent);
        EXPECT_RECORDS(Call("A"), StgTaken);
    }
}

TEST_F(NewMaps, LaterChecksLeaveTheDestinationsFree) {
    EXPECT_RECORDS(brvMask("A", "B", "A", 0, 0), "Mask map does not exist in TARCGISTools::Mask");
    EXPECT_RECORDS(brvExtract("A", "B", 1, 0, 0, 1), "NW-X value must be less than SE-X value");
    EXPECT_RECORDS(brvExtract("A", "B", 0, 0, 0, 1), "NW-Y must be greater than SE-Y vale");
    EXPECT_RECORDS(brvExtract("A", "B", 0, 0, 0, 0), "Ordinate is out of range in TAxis::GetIndex");
    EXPECT_RECORDS(brvIntersection("A", "B", "A", "C"),
                   "Source map 2 does not exist in TARCGISTools::Intersection");
    EXPECT_RECORDS(brvIntersection("A", "V", "B", "A"),
                   "Destination map 2 already exists in TARCGISTools::Intersection");
    EXPECT_RECORDS(brvIntersection("A", "V", "B", "B"),
                   "Destination maps have the same name in TARCGISTools::Intersection");
    EXPECT_EQ(brvMapExists("B") + brvMapExists("C"), 0);
}

} // namespace
