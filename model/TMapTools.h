#pragma once

#include "model/TMap.h"

#include <iosfwd>

/// Every algorithm on maps. The definitions are in the folder of this name, one topic to a file.
class TMapTools {
public:
    // Writers. Both use the stream's own number format, flush each line and leave the state of the
    // stream to the caller.

    /// One line for each row, in storage order, with the separator behind every value.
    static void WriteFlatFile(const TMap* PtrMap, std::ostream& Stream, char ChrSeparator);

    /// One line "x,y,value" for the centre of each cell, down each column in turn.
    static void WriteCSVFile(const TMap* PtrMap, std::ostream& Stream);
};
