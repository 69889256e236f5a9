#pragma once

#include <fstream>
#include <sstream>
#include <string>

/// Writes exactly these bytes to a file of the working directory, and gives back its name.
inline const char* WriteFile(const char* StgFileName, const std::string& StgBytes) {
    std::ofstream(StgFileName, std::ios::binary) << StgBytes;
    return StgFileName;
}

/// The text of a file, with the platform's line ends as line feeds.
inline std::string ReadFile(const char* StgFileName) {
    std::ostringstream Text;
    Text << std::ifstream(StgFileName).rdbuf();
    return Text.str();
}
