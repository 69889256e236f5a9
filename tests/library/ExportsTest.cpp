#include "tests/support/Host.h"

#include <clocale>
#include <locale>

namespace {

using Exports = THost;

TEST_F(Exports, TheStatusLatchesUntilTheMessageIsRead) {
    brvGetXDimension("B");
    brvDeleteMap("B");
    EXPECT_EQ(brvGetXDimension("A"), 3);
    EXPECT_EQ(brvLastCmdSuccess(), 0);
    EXPECT_EQ(brvLastCmdSuccess(), 0);
    EXPECT_STREQ(brvLastError(), "Map does not exist in TARCGISTools::DeleteMap");
    EXPECT_EQ(brvLastCmdSuccess(), 1);
    EXPECT_STREQ(brvLastError(), "Map does not exist in TARCGISTools::DeleteMap");
}

TEST_F(Exports, QueriesGiveValuesAndSomeSetTheTextResult) {
    EXPECT_EQ(brvGetXDimension("A"), 3);
    EXPECT_STREQ(brvLastResult(), "3");
    EXPECT_EQ(brvGetYDimension("A"), 2);
    EXPECT_STREQ(brvLastResult(), "2");
    EXPECT_EQ(brvGetResolution("A"), 0.5);
    EXPECT_EQ(brvGetValueIndices("A", 1, 1), -1);
    EXPECT_EQ(brvGetValueCoords("A", 11.5, 40), 60);
    EXPECT_EQ(brvGetValueCoords("V", 10.6, 41), -4);
    EXPECT_STREQ(brvLastResult(), "0.5");
    EXPECT_STREQ(brvGetMetadata("V"), "\nRain in mm per day\n");
    EXPECT_STREQ(brvLastResult(), "\nRain in mm per day\n");
}

TEST_F(Exports, AFailedQueryGivesZeroAndKeepsTheTextResult) {
    brvGetXDimension("A");
    EXPECT_EQ(brvGetXDimension("B"), 0);
    EXPECT_EQ(Status(), "Map does not exist in TARCGISTools::GetXDimension");
    EXPECT_EQ(brvGetYDimension("B"), 0);
    EXPECT_EQ(Status(), "Map does not exist in TARCGISTools::GetYDimension");
    EXPECT_EQ(brvGetResolution("B"), 0);
    EXPECT_EQ(Status(), "Map does not exist in TARCGISTools::GetResolution");
    EXPECT_STREQ(brvGetMetadata("B"), "");
    EXPECT_EQ(Status(), "Map does not exist in TARCGISTools::GetMetadata");
    EXPECT_EQ(brvGetValueIndices("B", 0, 0), 0);
    EXPECT_EQ(Status(), "Source map does not exist in TARCGISTools::GetValue");
    EXPECT_EQ(brvGetValueCoords("A", 9, 40), 0);
    EXPECT_EQ(Status(), "Ordinate is out of range in TAxis::GetIndex");
    EXPECT_STREQ(brvLastResult(), "3");
}

TEST_F(Exports, NamesAreExactAndARenamedMapKeepsEverything) {
    EXPECT_EQ(brvMapExists("a") + brvMapExists("A ") + brvMapExists(""), 0);
    brvSetMetadata("A", "to be replaced");
    brvSetMetadata("A", brvGetMetadata("V"));
    brvRenameMap("A", "");
    EXPECT_EQ(brvMapExists("A"), 0);
    EXPECT_EQ(brvMapExists(""), 1);
    EXPECT_STREQ(brvGetMetadata(""), "\nRain in mm per day\n");
    EXPECT_EQ(Cells(""), (TRows{{1.5, 2, 3}, {4, -1, 60}}));
    brvDeleteMap("");
    EXPECT_EQ(brvMapExists(""), 0);
}

TEST_F(Exports, NamesAreCheckedFirst) {
    EXPECT_RECORDS(brvRenameMap("B", "A"), "Map does not exist in TARCGISTools::RenameMap");
    EXPECT_RECORDS(brvRenameMap("A", "A"), "Map already exists in TARCGISTools::RenameMap");
    EXPECT_RECORDS(brvSetMetadata("B", ""),
                   "Map does not exist in TARCGISTools::SetMetadata in TARCGISTools::SetMetadata");
    EXPECT_RECORDS(brvLoadARCGISFile("A", "absent"),
                   "Map already exists in TARCGISTools::LoadARCGISFile");
    EXPECT_RECORDS(brvLoadVORLANFile("A", "absent"),
                   "Map already exists in TARCGISTools::LoadVORLANFile");
    EXPECT_RECORDS(brvWriteARCGISFile("B", "a.asc"),
                   "Map does not exist in TARCGISTools::WriteARCGISFile");
    EXPECT_EQ(ReadFile("a.asc"), StgEsriGrid);
}

TEST_F(Exports, AVorlanGridIsWrittenTheRightWayUpOverAnOlderFile) {
    brvWriteARCGISFile("V", WriteFile("out.asc", std::string(500, 'x')));
    EXPECT_EQ(ReadFile("out.asc"), "ncols 3\nnrows 2\nxllcorner       10\nyllcorner       40\n"
                                   "cellsize 0.5\nNODATA_value -9999\n0.5 -4 8 \n10 20 30 \n");
}

TEST_F(Exports, FileFailuresAreRecordedAndLeaveTheNameFree) {
    for (const std::string StgFileName : {"absent/grid", "."}) {
        const std::string StgMessage = "Unable to open file " + StgFileName;
        EXPECT_RECORDS(brvLoadARCGISFile("B", StgFileName.c_str()), StgMessage);
        EXPECT_RECORDS(brvLoadVORLANFile("B", StgFileName.c_str()), StgMessage);
        EXPECT_RECORDS(brvWriteARCGISFile("A", StgFileName.c_str()), StgMessage);
    }
    EXPECT_RECORDS(brvWriteARCGISFile("A", "/dev/full"), "Unable to write file /dev/full");
    EXPECT_RECORDS(brvLoadVORLANFile("B", WriteFile("b.txt", "degN/degE 1 2 a b\ndegN/degE")),
                   "Empty map loaded in TARCGISTools::LoadVORLANFile");
    EXPECT_EQ(brvMapExists("B"), 0);
}

TEST_F(Exports, ADecimalCommaInTheHostChangesNothing) {
    struct TGerman : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\1"; }
    };
    std::locale::global(std::locale(std::locale::classic(), new TGerman));
    ASSERT_NE(std::setlocale(LC_ALL, "German_Germany"), nullptr);
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");

    brvLoadARCGISFile("B", "a.asc");
    brvLoadVORLANFile("C", "v.txt");
    brvWriteARCGISFile("B", "out.asc");
    brvGetResolution("C");
    EXPECT_STREQ(brvLastResult(), "0.5");
    EXPECT_EQ(Cells("C"), Cells("V"));
    EXPECT_EQ(ReadFile("out.asc"), StgEsriGrid);

    std::locale::global(std::locale::classic());
}

} // namespace
