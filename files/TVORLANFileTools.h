#pragma once

#include "model/TMap.h"

#include <iosfwd>
#include <memory>
#include <string>

/// VORLAN grid files: free text, then a table between two lines that contain "degN/degE".
///
///     degN/degE  0.5  1.5  2.5  degN/degE lat     any token, the X centres, any two tokens
///           1    1.0  2.0-3.0   45.5              any token, the cells, the Y centre
///     degN/degE
///
/// Blanks separate tokens, and so does a minus sign that isn't an exponent's. A token that is not
/// a number reads as 0. Lines end in LF or CRLF.
class TVORLANFileTools {
public:
    /// Reads up to the end of the closing line. The free text becomes the metadata, the rows keep
    /// their order, and the first two X values give the cell size; no other spacing is checked. A
    /// table without data lines gives a map without rows or axes.
    static std::unique_ptr<TMap> LoadVORLANFile(std::istream& Stream);
    static std::unique_ptr<TMap> LoadVORLANFile(const std::string& StgFileName);
};
