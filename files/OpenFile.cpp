#include "files/OpenFile.h"

#include <locale>

namespace {

template <class TFile>
TFile Open(const std::string& StgFileName, std::ios::openmode Mode) {
    TFile File;
    File.imbue(std::locale::classic());
    File.open(StgFileName, Mode);
    return File;
}

void RequireOpened(const std::ios& File, const std::string& StgFileName) {
    if (File.fail()) {
        throw "Unable to open file " + StgFileName;
    }
}

} // namespace

std::ifstream OpenForReading(const std::string& StgFileName, std::ios::openmode Mode) {
    auto File = Open<std::ifstream>(StgFileName, Mode);
    File.peek(); // On Linux a directory opens, and only the first read fails.
    RequireOpened(File, StgFileName);
    File.exceptions(std::ios::badbit);
    return File;
}

std::ofstream OpenForWriting(const std::string& StgFileName) {
    auto File = Open<std::ofstream>(StgFileName, std::ios::trunc);
    RequireOpened(File, StgFileName);
    return File;
}
