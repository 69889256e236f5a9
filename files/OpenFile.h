#pragma once

// Opens grid files. Each function throws a string that names the file when it can't.

#include <fstream>
#include <string>

/// A directory counts as a file that can't be opened. The stream passes on a read error or a lack
/// of memory, so that neither is taken for the end of the file.
std::ifstream OpenForReading(const std::string& StgFileName, std::ios::openmode Mode);

/// Creates or empties a text file. The stream has the default number format in every locale.
std::ofstream OpenForWriting(const std::string& StgFileName);
