#pragma once

// For the tests that see the library as a host does.

#include "brvTools.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TRows = std::vector<std::vector<double>>;

/// The message of the failure since the last look at the status, or "success".
inline std::string Status() {
    return brvLastCmdSuccess() == 1 ? "success" : brvLastError();
}

#define EXPECT_RECORDS(Call, StgMessage) EXPECT_EQ((Call, Status()), StgMessage)

inline TRows Cells(const char* StgMapName) {
    TRows VecRows;
    for (int32_t LngY = 0; LngY < brvGetYDimension(StgMapName); ++LngY) {
        VecRows.emplace_back();
        for (int32_t LngX = 0; LngX < brvGetXDimension(StgMapName); ++LngX) {
            VecRows.back().push_back(brvGetValueIndices(StgMapName, LngX, LngY));
        }
    }
    return VecRows;
}

inline const std::string StgEsriGrid = "ncols 3\nnrows 2\nxllcorner       10\nyllcorner       40\n"
                                       "cellsize 0.5\nNODATA_value -1\n1.5 2 3 \n4 -1 60 \n";

inline const std::string StgVorlanGrid = "Rain in mm per day\n"
                                         "degN/degE 10.25 10.75 11.25 a b\n"
                                         "1 10 20 30 40.25\n"
                                         "2 0.5-4 8 40.75\n"
                                         "degN/degE\n";

/// Starts with the two grids above under the names "A" and "V". Ends with a clean status and
/// without a map under any name that the tests use.
class THost : public testing::Test {
protected:
    void SetUp() override {
        brvLoadARCGISFile("A", WriteFile("a.asc", StgEsriGrid));
        brvLoadVORLANFile("V", WriteFile("v.txt", StgVorlanGrid));
        ASSERT_EQ(Status(), "success");
    }

    void TearDown() override {
        EXPECT_EQ(Status(), "success");
        for (const char* StgMapName : {"A", "B", "C", "D", "V", ""}) {
            brvDeleteMap(StgMapName);
        }
        brvLastError();
    }
};
