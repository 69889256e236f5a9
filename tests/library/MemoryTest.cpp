#include "tests/support/EveryCall.h"
#include "tests/support/Heap.h"

#include <functional>

namespace {

/// Makes a call while `LngFailures` allocations fail, from its `LngFirst`th on. Tells whether the
/// call got that far.
template <class TRun>
bool RunShortOfMemory(std::int64_t LngFirst, std::int64_t LngFailures, TRun Run) {
    Heap.MbrLngFailFrom = Heap.MbrLngNext + LngFirst;
    Heap.MbrLngFailTo = Heap.MbrLngFailFrom + LngFailures;
    Run();
    Heap.MbrLngFailTo = 0;
    return Heap.MbrLngNext > Heap.MbrLngFailFrom;
}

/// The parameter is the number of allocations that fail in a row: one, or all that follow.
class FailingAllocation : public THost, public testing::WithParamInterface<std::int64_t> {};

TEST_P(FailingAllocation, IsRecordedAndLeavesNothingChangedOrLeaked) {
    for (const TCall& Call : VecEveryCall) {
        SCOPED_TRACE(Call.StgExport);
        const std::string StgBefore = DescribeRegistry();
        const std::string StgResult = brvLastResult();
        for (std::int64_t LngFirst = 0;; ++LngFirst) {
            const std::size_t SizInUse = Heap.MbrSizInUse;
            if (!RunShortOfMemory(LngFirst, GetParam(), [&] { Call.Run(Call.VecTexts); })) {
                break;
            }
            ASSERT_EQ(Heap.MbrSizInUse, SizInUse) << LngFirst;
            ASSERT_EQ(Status(), "Out of memory in brvToolsDLL::Guarded") << LngFirst;
            ASSERT_EQ(brvLastResult(), StgResult) << LngFirst;
            ASSERT_EQ(DescribeRegistry(), StgBefore) << LngFirst;
        }
        EXPECT_EQ(Status(), "success");
        FreeTheNewNames();
    }
}

TEST_P(FailingAllocation, MakesMapExistsGiveZeroAndRecordNothing) {
    brvRenameMap("A", StgNew);
    EXPECT_TRUE(RunShortOfMemory(0, GetParam(), [] { EXPECT_EQ(brvMapExists(StgNew), 0); }));
    EXPECT_EQ(Status(), "success");
    FreeTheNewNames();
}

TEST_P(FailingAllocation, DoesNotKeepAnotherFailureFromBeingRecorded) {
    for (const char* StgFileName : {"absent/grid", static_cast<const char*>(nullptr)}) {
        const auto Load = [=] { brvLoadARCGISFile("B", StgFileName); };
        for (std::int64_t LngFirst = 0; RunShortOfMemory(LngFirst, GetParam(), Load); ++LngFirst) {
            EXPECT_EQ(Status(), "Out of memory in brvToolsDLL::Guarded");
        }
        EXPECT_NE(Status(), "success");
    }
}

INSTANTIATE_TEST_SUITE_P(OneOrAll, FailingAllocation, testing::Values(1, INT32_MAX));

using PeakMemory = THost;

TEST_F(PeakMemory, IsLittleMoreThanTheNewMap) {
    std::string StgTable = "degN/degE";
    std::string StgCells;
    for (int IntX = 0; IntX < 600; ++IntX) {
        StgTable += ' ' + std::to_string(IntX);
        StgCells += " 1234.56";
    }
    StgTable += " a b\n";
    for (int IntY = 0; IntY < 600; ++IntY) {
        StgTable += '0' + StgCells + ' ' + std::to_string(IntY) + '\n';
    }
    brvLoadVORLANFile("B", WriteFile("large.txt", StgTable + "degN/degE"));
    brvWriteARCGISFile("B", "large.asc");

    const std::function<void()> VecCalls[] = {
        [] { brvLoadVORLANFile("C", "large.txt"); },
        [] { brvLoadARCGISFile("C", "large.asc"); },
        [] { brvAdd("B", "B", "C"); },
        [] { brvBilinearInterpolation("B", "C", 1); },
    };
    for (const auto& Call : VecCalls) {
        const double DblMaps = Heap.MeasurePeak(Call) / (600 * 600 * 8);
        EXPECT_GE(DblMaps, 1.0);
        EXPECT_LE(DblMaps, 1.1);
        brvDeleteMap("C");
    }
}

TEST_F(PeakMemory, FollowsWhatAFileHoldsAndNotWhatItClaims) {
    for (const std::string StgClaim : {"ncols 100000000 nrows 1", "ncols 1 nrows 100000000"}) {
        WriteFile("claim.asc", StgClaim + " xllcorner 0 yllcorner 0 cellsize 1 NODATA_value 0 1 2");
        EXPECT_LT(Heap.MeasurePeak([] { brvLoadARCGISFile("B", "claim.asc"); }), 100'000);
        EXPECT_EQ(Status(), "Unexpected end of file found in TARCGISFileTools::LoadARCGISFile");
    }
}

} // namespace
