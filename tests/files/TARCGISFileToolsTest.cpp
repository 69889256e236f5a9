#include "files/TARCGISFileTools.h"

#include "tests/support/Files.h"
#include "tests/support/Maps.h"

#include <cstdio>
#include <iomanip>

namespace {

std::unique_ptr<TMap> Load(const std::string& StgText) {
    std::istringstream Stream(StgText);
    return TARCGISFileTools::LoadARCGISFile(Stream);
}

std::string Write(const std::unique_ptr<TMap>& PtrMap, std::ostringstream Stream = {}) {
    TARCGISFileTools::WriteARCGISFile(PtrMap.get(), Stream);
    return Stream.str();
}

std::string Header(const std::string& StgColumns, const std::string& StgRows) {
    return "ncols " + StgColumns + " nrows " + StgRows +
           " xllcorner 0 yllcorner 0 cellsize 10 NODATA_value ";
}

TEST(EsriReader, PlacesTheFirstRowInTheNorthAndStopsBehindTheLastCell) {
    std::istringstream Stream("ncols +2\r\nnrows\t2 xllcorner 5 yllcorner 0 cellsize 10\n"
                              "nodata_value -1\n1\n+2 3e0-1rest");
    const auto PtrMap = TARCGISFileTools::LoadARCGISFile(Stream);
    EXPECT_EQ(PtrMap->MbrVecValues, (TRows{{1, 2}, {3, -1}}));
    EXPECT_EQ(XEdges(PtrMap), (TValues{5, 15, 25}));
    EXPECT_EQ(YEdges(PtrMap), (TValues{20, 10, 0}));
    EXPECT_EQ(PtrMap->MbrPtrXAxisInterval->GetPoint(2)->MbrDblY, 20);
    EXPECT_EQ(PtrMap->MbrDblNoDataValue, -1);
    EXPECT_EQ(Stream.peek(), 'r');
}

TEST(EsriReader, KeepsNumbersThatAFloatCannotHold) {
    const auto PtrMap = Load("ncols 2 nrows 1 xllcorner 500000.1 yllcorner 4512345.3 cellsize 0.1 "
                             "NODATA_value -9999.9 16777217 0.7");
    EXPECT_EQ(PtrMap->MbrVecValues, (TRows{{16777217, 0.7}}));
    EXPECT_EQ(XEdges(PtrMap).front(), 500000.1);
    EXPECT_EQ(YEdges(PtrMap).back(), 4512345.3);
    EXPECT_EQ(PtrMap->MbrDblResolution, 0.1);
    EXPECT_EQ(PtrMap->MbrDblNoDataValue, -9999.9);
}

TEST(EsriReader, LoadsMapsWithoutCells) {
    const auto PtrNoRows = Load(Header("2", "0") + "junk");
    EXPECT_EQ(XEdges(PtrNoRows), (TValues{0, 10, 20}));
    EXPECT_EQ(YEdges(PtrNoRows), TValues{0});
    EXPECT_EQ(PtrNoRows->MbrDblNoDataValue, -9999);
    EXPECT_EQ(Load(Header("0", "2") + "1")->MbrVecValues, (TRows{{}, {}}));
}

TEST(EsriReader, NamesTheFirstThingThatIsWrong) {
    const char* const StgEnd = "Unexpected end of file found in TARCGISFileTools::LoadARCGISFile";
    const char* const StgValue = "Value is not a valid number in TARCGISFileTools::LoadARCGISFile";
    const std::pair<std::string, const char*> VecCases[] = {
        {"", "File format error: expected to find ncols tag"},
        {"NCOLS 1", "File format error: expected to find ncols tag"},
        {Header("10.5", "1"), "File format error: expectd to find nrows tag"},
        {Header("2147483648", "1"), "File format error: expectd to find nrows tag"},
        {"ncols 1 nrows 1 xllcenter 0", "File format error: expected to find xllcorner tag"},
        {"ncols 1 nrows 1 xllcorner inf yllcorner 0",
         "File format error: expected to find yllcorner tag"},
        {"ncols 1 nrows 1 xllcorner 0 yllcorner 0 dx 1",
         "File format error: expected to find cellsize tag"},
        {"ncols -1 nrows 1 xllcorner 0 yllcorner 0 cellsize 1 5",
         "File format error: expected to find NODATA_value tag"},
        {Header("-1", "1"), "Map dimension is negative or not a number in TMap::CheckDimensions"},
        {Header("65536", "65536"), "Map has more than 2147483647 cells in TMap::CheckDimensions"},
        {Header("0", "2000000000"),
         "Map without cells has more than 1000000 rows or columns in TMap::CheckDimensions"},
        {Header("2147483647", "1") + "0 1 2 3", StgEnd},
        {Header("1", "2147483647") + "0 1 2 3", StgEnd},
        {Header("1", "1"), StgEnd},
        {Header("2", "1") + "0 1 \n", StgEnd},
        {Header("1", "1") + "none 1\n", StgValue},
        {Header("2", "1") + "0 0x10 1\n", StgValue},
        {Header("1", "1") + "0 1e999\n", StgValue},
    };
    for (const auto& Case : VecCases) {
        EXPECT_FAILS(Load(Case.first), Case.second) << Case.first;
    }
}

TEST(EsriWriter, WritesTheNorthernRowFirstWhicheverWayTheMapRuns) {
    const std::string StgText = "ncols 2\nnrows 2\nxllcorner     -180\nyllcorner        0\n"
                                "cellsize 10\nNODATA_value -9999\n1 2 \n3 4 \n";
    EXPECT_EQ(Write(MakeMap({{1, 2}, {3, 4}}, {.X = -180, .Y = 20, .Size = 10})), StgText);
    EXPECT_EQ(Write(MakeMap({{3, 4}, {1, 2}}, {.X = -180, .Size = 10, .Ascending = true})),
              StgText);
}

TEST(EsriWriter, ACellSizeOfZeroOrLessComesBackAsItWasRead) {
    for (const std::string StgSize : {"0", "-2"}) {
        const std::string StgText = "ncols 1\nnrows 2\nxllcorner        3\nyllcorner        4\n"
                                    "cellsize " +
                                    StgSize + "\nNODATA_value 0\n1 \n2 \n";
        EXPECT_EQ(Write(Load(StgText)), StgText);
    }
}

TEST(EsriWriter, SpendsJustTheDigitsThatKeepTheMapInPlace) {
    const struct {
        std::size_t SizColumns, SizRows;
        TLayout Layout;
        const char* StgLines;
    } VecCases[] = {
        {1,
         1,
         {.X = 123456.25, .Y = 4512345.5, .Size = 30},
         "xllcorner 123456.25\nyllcorner 4512345.5\ncellsize 30\n"},
        {1,
         1,
         {.X = 0.1 + 0.2, .Y = 1.0 / 3, .Size = 1.0 / 120},
         "xllcorner      0.3\nyllcorner 0.33333333\ncellsize 0.00833333\n"},
        {1000, 1, {.Size = 1.0 / 120}, "cellsize 0.00833333333\n"},
        {1, 1000, {.Size = 1.0 / 120}, "cellsize 0.00833333333\n"},
        {1, 1, {.X = 0.1 + 0.2, .Size = 1e-12}, "xllcorner 0.30000000000000004\n"},
    };
    for (auto [SizColumns, SizRows, Layout, StgLines] : VecCases) {
        Layout.Ascending = true;
        EXPECT_PRED_FORMAT2(testing::IsSubstring, StgLines,
                            Write(MakeMap(TRows(SizRows, TValues(SizColumns)), Layout)));
    }
}

TEST(EsriWriter, GivesTheNoDataValueTheDigitsOfTheCellsThatHoldIt) {
    const double DblNoData = -3.4028234663852886e38;
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "NODATA_value -3.40282e+38\n-3.40282e+38 \n",
                        Write(MakeMap({{DblNoData}}, {.NoData = DblNoData})));
}

TEST(EsriWriter, HonoursTheCallersNumberFormat) {
    std::ostringstream Stream;
    Stream << std::fixed << std::setprecision(1);
    EXPECT_EQ(Write(MakeMap({{2}}, {.X = 0.123}), std::move(Stream)),
              "ncols 1\nnrows 1\nxllcorner      0.1\nyllcorner     -1.0\n"
              "cellsize 1.0\nNODATA_value -9999.0\n2.0 \n");
}

TEST(EsriFileLists, WorkInOrderAndStopAtTheFirstFailure) {
    const auto PtrOne = MakeMap({{1}});
    const auto PtrTwo = MakeMap({{2}});
    const std::vector<const TMap*> VecMaps = {PtrOne.get(), PtrTwo.get()};
    std::remove("one.asc");
    EXPECT_FAILS(
        TARCGISFileTools::WriteFileList(VecMaps, {"one.asc"}),
        "Size of map list and filename list do not match in TARCGISFileTools::WriteFileList");
    EXPECT_FAILS(TARCGISFileTools::LoadFileList({"one.asc"}), "Unable to open file one.asc");

    TARCGISFileTools::WriteFileList(VecMaps, {"one.asc", "two.asc"});
    const auto VecLoaded = TARCGISFileTools::LoadFileList({"two.asc", "one.asc"});
    ASSERT_EQ(VecLoaded.size(), 2U);
    EXPECT_EQ(VecLoaded[0]->MbrVecValues, TRows{{2}});
    EXPECT_EQ(VecLoaded[1]->MbrVecValues, TRows{{1}});
}

} // namespace
