#include "model/TMapTools.h"

#include "tests/support/Maps.h"

#include <iomanip>
#include <sstream>

namespace {

template <class TFormat = decltype(&std::dec)>
std::string Flat(const std::unique_ptr<TMap>& PtrMap, TFormat Format = std::dec) {
    std::ostringstream Stream;
    Stream << Format;
    TMapTools::WriteFlatFile(PtrMap.get(), Stream, ',');
    return Stream.str();
}

TEST(Writers, AFlatFileKeepsStorageOrder) {
    EXPECT_EQ(Flat(MakeMap({{0.1234567, 2}, {3, -9999}}, {.Ascending = true})),
              "0.123457,2,\n3,-9999,\n");
    EXPECT_EQ(Flat(MakeMap({{}, {}})), "\n\n");
    EXPECT_EQ(Flat(MakeMap({})), "");
}

TEST(Writers, AFlatFileHonoursTheCallersNumberFormat) {
    const auto PtrMap = MakeMap({{1.25, 1e7}});
    EXPECT_EQ(Flat(PtrMap, std::setprecision(9)), "1.25,10000000,\n");
    EXPECT_EQ(Flat(PtrMap, std::fixed), "1.250000,10000000.000000,\n");
    EXPECT_EQ(Flat(PtrMap, std::showpos), "+1.25,+1e+07,\n");
    EXPECT_EQ(Flat(PtrMap, std::showpoint), "1.25000,1.00000e+07,\n");
    EXPECT_EQ(Flat(PtrMap, std::uppercase), "1.25,1E+07,\n");
    EXPECT_EQ(Flat(PtrMap, std::setw(6)), "  1.25,1e+07,\n");
}

TEST(Writers, ACoordinateListRunsDownEachColumn) {
    std::ostringstream Stream;
    TMapTools::WriteCSVFile(MakeMap({{1, 2}, {3, 4}}, {.Y = 20, .Size = 10}).get(), Stream);
    EXPECT_EQ(Stream.str(), "5,15,1\n5,5,3\n15,15,2\n15,5,4\n");
}

} // namespace
