#include "tests/support/EveryCall.h"

namespace {

using HostileInput = THost;

TEST_F(HostileInput, ANullTextInAnyPositionIsRecordedAndChangesNothing) {
    for (const TCall& Call : VecEveryCall) {
        SCOPED_TRACE(Call.StgExport);
        const std::string StgBefore = DescribeRegistry();
        for (std::size_t SizPosition = 0; SizPosition < Call.VecTexts.size(); ++SizPosition) {
            TTexts VecTexts = Call.VecTexts;
            VecTexts[SizPosition] = nullptr;
            EXPECT_RECORDS(Call.Run(VecTexts), "Text is a null pointer in DLLUtils::CStrToString");
            EXPECT_EQ(DescribeRegistry(), StgBefore);
        }
    }
    EXPECT_EQ(brvMapExists(nullptr), 0);
}

TEST_F(HostileInput, AFileThatIsCutOffFailsWhereverTheCutCanBeTold) {
    const struct {
        decltype(&brvLoadARCGISFile) Load;
        std::string StgText;
        std::size_t SizNeeded;
    } VecFormats[] = {
        {brvLoadARCGISFile, StgEsriGrid, StgEsriGrid.rfind("60") + 1},
        {brvLoadVORLANFile, StgVorlanGrid, StgVorlanGrid.size() - 1},
    };
    for (const auto& [Load, StgText, SizNeeded] : VecFormats) {
        for (std::size_t SizKept = 0; SizKept <= StgText.size(); ++SizKept) {
            SCOPED_TRACE(StgText.substr(0, SizKept));
            Load("B", WriteFile("cut.txt", StgText.substr(0, SizKept)));
            EXPECT_EQ(Status() == "success", SizKept >= SizNeeded);
            EXPECT_EQ(brvMapExists("B") == 1, SizKept >= SizNeeded);
            if (brvMapExists("B") == 1) {
                brvDeleteMap("B");
            }
        }
    }
}

#if UINTPTR_MAX == UINT32_MAX
TEST_F(HostileInput, AMapTooLargeForTheProcessFailsAndGivesItsMemoryBack) {
    EXPECT_RECORDS(brvSubdivide("A", "B", 15'000), "Out of memory in brvToolsDLL::Guarded");
    EXPECT_RECORDS(brvSubdivide("A", "B", 2'000), "success");
    EXPECT_EQ(brvGetValueIndices("B", 5'999, 3'999), 60);
}
#endif

} // namespace
