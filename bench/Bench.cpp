// Times the exports against plain code in the same run, and prints one table of ratios.

#include "brvTools.h"
#include "tests/support/Heap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using TRows = std::vector<std::vector<double>>;

constexpr double DblCells = 2000.0 * 2000.0;
constexpr std::size_t SizLookups = 1'000'000;

// ---- The input, and the plain code to compare with

/// Values such as 1234.56, a scattered tenth of them missing.
TRows MakeRows(std::size_t SizColumns, std::size_t SizRows, unsigned IntSeed) {
    std::mt19937 Random(IntSeed);
    TRows VecRows(SizRows, std::vector<double>(SizColumns));
    for (std::vector<double>& VecRow : VecRows) {
        std::ranges::generate(VecRow, [&] {
            return Random() % 10 == 0 ? -9999.0
                                      : static_cast<double>(100'000 + Random() % 900'000) / 100;
        });
    }
    return VecRows;
}

void WritePlainly(const TRows& VecRows, const char* StgFileName) {
    std::ofstream File(StgFileName);
    File << "ncols " << VecRows[0].size() << "\nnrows " << VecRows.size()
         << "\nxllcorner        0\nyllcorner        0\ncellsize 1\nNODATA_value -9999\n";
    for (const std::vector<double>& VecRow : VecRows) {
        for (const double DblValue : VecRow) {
            File << DblValue << ' ';
        }
        File << '\n';
    }
}

TRows ReadPlainly(const char* StgFileName) {
    std::ifstream File(StgFileName);
    std::string StgWord;
    for (int IntWord = 0; IntWord < 12; ++IntWord) {
        File >> StgWord;
    }
    TRows VecRows(2000, std::vector<double>(2000));
    for (std::vector<double>& VecRow : VecRows) {
        for (double& DblValue : VecRow) {
            File >> DblValue;
        }
    }
    return VecRows;
}

void WriteVorlan(const TRows& VecRows, const char* StgFileName) {
    std::ofstream File(StgFileName);
    File << "degN/degE";
    for (std::size_t SizX = 0; SizX < VecRows[0].size(); ++SizX) {
        File << ' ' << SizX;
    }
    File << " a b\n";
    for (std::size_t SizY = 0; SizY < VecRows.size(); ++SizY) {
        File << SizY << ' ';
        std::ranges::copy(VecRows[SizY], std::ostream_iterator<double>(File, " "));
        File << SizY << '\n';
    }
    File << "degN/degE\n";
}

void Load(const char* StgMapName, const TRows& VecRows) {
    const std::string StgFileName = std::string(StgMapName) + ".asc";
    WritePlainly(VecRows, StgFileName.c_str());
    brvLoadARCGISFile(StgMapName, StgFileName.c_str());
}

/// Reads a map of ten rows at random points, which are drawn once and not timed again.
void LookUpAtRandom(const char* StgMapName, double DblWidth) {
    static const std::vector<double> VecDraws = [] {
        std::mt19937 Random;
        std::vector<double> VecUniform(2 * SizLookups);
        std::ranges::generate(VecUniform, [&] { return std::uniform_real_distribution()(Random); });
        return VecUniform;
    }();
    for (std::size_t SizDraw = 0; SizDraw < VecDraws.size(); SizDraw += 2) {
        brvGetValueCoords(StgMapName, VecDraws[SizDraw] * DblWidth, VecDraws[SizDraw + 1] * 10);
    }
}

bool HaveSameBytes(const char* StgFirst, const char* StgSecond) {
    std::ifstream First(StgFirst);
    std::ifstream Second(StgSecond);
    using TBytes = std::istreambuf_iterator<char>;
    return std::equal(TBytes(First), TBytes(), TBytes(Second), TBytes());
}

// ---- The cases

TRows VecInput;
TRows VecOutput;

struct TCase {
    const char* StgName;
    double DblCells;         ///< Those of the result, or the look-ups.
    const char* StgBaseline; ///< An earlier case; null for one that is only a baseline.
    double DblGoal;          ///< The largest ratio that we accept.
    void (*Run)();
};

// clang-format off
const TCase VecCases[] = {
    {"plain >>", DblCells, nullptr, 0, [] { VecOutput = ReadPlainly("A.asc"); }},
    {"plain <<", DblCells, nullptr, 0, [] { WritePlainly(VecInput, "plain.asc"); }},
    {"copy", DblCells, nullptr, 0, [] { VecOutput = VecInput; }},
    {"100 columns", SizLookups, nullptr, 0, [] { LookUpAtRandom("narrow", 100); }},
    {"brvLoadARCGISFile", DblCells, "plain >>", 1 / 4.0, [] { brvLoadARCGISFile("R", "A.asc"); }},
    {"brvLoadVORLANFile", DblCells, "brvLoadARCGISFile", 3, [] { brvLoadVORLANFile("R", "A.txt"); }},
    {"brvWriteARCGISFile", DblCells, "plain <<", 1 / 6.0, [] { brvWriteARCGISFile("A", "R.asc"); }},
    {"brvAdd", DblCells, "copy", 6, [] { brvAdd("A", "B", "R"); }},
    {"brvSubtract", DblCells, "copy", 6, [] { brvSubtract("A", "B", "R"); }},
    {"brvMultiply", DblCells, "copy", 6, [] { brvMultiply("A", "B", "R"); }},
    {"brvDivide", DblCells, "copy", 6, [] { brvDivide("A", "B", "R"); }},
    {"brvScalarMultiply", DblCells, "copy", 6, [] { brvScalarMultiply("A", "R", 1.7); }},
    {"brvScalarDivide", DblCells, "copy", 6, [] { brvScalarDivide("A", "R", 1.7); }},
    {"brvMask", DblCells, "copy", 6, [] { brvMask("A", "B", "R", -9999, 0); }},
    {"brvRoundContents", DblCells, "copy", 8, [] { brvRoundContents("A", "R"); }},
    {"brvSubdivide", DblCells * 4, "copy", 3, [] { brvSubdivide("A", "R", 2); }},
    {"brvExtract", DblCells / 4, "copy", 3, [] { brvExtract("A", "R", 500, 1499, 1499, 500); }},
    {"brvIntersection", DblCells * 2, "copy", 3, [] { brvIntersection("A", "A", "R", "S"); }},
    {"brvBilinearInterpolation", DblCells * 4, "copy", 18,
        [] { brvBilinearInterpolation("A", "R", 0.5); }},
    {"brvGetValueCoords", SizLookups, "100 columns", 3, [] { LookUpAtRandom("wide", 100'000); }},
};
// clang-format on

void DiscardResults() {
    VecOutput = TRows();
    for (const char* StgMapName : {"R", "S"}) {
        if (brvMapExists(StgMapName) == 1) {
            brvDeleteMap(StgMapName);
        }
    }
}

void Measure(benchmark::State& State, const TCase& Case) {
    for ([[maybe_unused]] auto Iteration : State) {
        const double DblPeak = Heap.MeasurePeak(Case.Run);
        State.PauseTiming();
        State.counters["peak"] = DblPeak;
        DiscardResults();
        State.ResumeTiming();
    }
}

/// Prints a line for each case from the fastest of its repetitions, the one least disturbed.
class TTable : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*Machine*/) override {
        std::printf("%-25s %8s  %-18s %8s %7s %7s %10s\n", "operation", "ns/cell", "baseline",
                    "ns/cell", "ratio", "goal", "peak B/cell");
        return true;
    }

    void ReportRuns(const std::vector<Run>& VecRuns) override {
        if (VecRuns.front().run_type != Run::RT_Iteration) {
            return;
        }
        const Run& Best = *std::ranges::min_element(VecRuns, {}, &Run::GetAdjustedRealTime);
        const TCase& Case =
            *std::ranges::find(VecCases, Best.run_name.function_name, &TCase::StgName);
        const double DblTime = Best.GetAdjustedRealTime() / Case.DblCells;
        MbrMapTimes[Case.StgName] = DblTime;
        if (Case.StgBaseline != nullptr) {
            const double DblBaseline = MbrMapTimes[Case.StgBaseline];
            const double DblRatio = DblTime / DblBaseline;
            std::printf("%-25s %8.2f  %-18s %8.2f %7.3f %7.3f %11.2f%s\n", Case.StgName, DblTime,
                        Case.StgBaseline, DblBaseline, DblRatio, Case.DblGoal,
                        Best.counters.at("peak") / Case.DblCells,
                        DblRatio <= Case.DblGoal ? "" : "  missed");
        }
    }

private:
    std::map<std::string, double> MbrMapTimes;
};

} // namespace

int main() {
    // Freed memory stays with the allocator, or page faults would swamp every figure.
    mallopt(M_TRIM_THRESHOLD, INT32_MAX);
    mallopt(M_MMAP_MAX, 0);

    VecInput = MakeRows(2000, 2000, 1);
    WriteVorlan(VecInput, "A.txt");
    Load("A", VecInput);
    Load("B", MakeRows(2000, 2000, 2));
    Load("narrow", MakeRows(100, 10, 3));
    Load("wide", MakeRows(100'000, 10, 4));

    for (const TCase& Case : VecCases) {
        benchmark::RegisterBenchmark(Case.StgName, Measure, Case)
            ->UseRealTime()
            ->MinTime(0.1)
            ->Repetitions(7);
    }
    TTable Table;
    benchmark::RunSpecifiedBenchmarks(&Table);

    if (brvLastCmdSuccess() == 0) {
        std::printf("A call failed: %s\n", brvLastError());
        return 1;
    }
    if (!HaveSameBytes("plain.asc", "R.asc")) {
        std::printf("The library and the plain loop wrote different files\n");
        return 1;
    }
    return 0;
}
